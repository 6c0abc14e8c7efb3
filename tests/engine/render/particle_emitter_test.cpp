/*
 * Spawns effects from scene text and moves a simulated clock, checking by count and place how
 * particles are emitted, age and vanish.
 */
#include "engine/render/particle_emitter.h"

#include "support/testing.h"

namespace Pelorix {
namespace {

TEST(ParticleEmitter, AnEffectPlaysWhereItWasPutAndThenRemovesItself) {
  Playtest::Prepare({});
  const Ref<SceneObject> effect = Spawn(
      "[{name: Puff, ParticleEmitter: {burst: 5, rate: 10, duration: 0.5, life: 1, destroyWhenDone: true}}]");
  const Ref<ParticleEmitter> emitter = effect->Get<ParticleEmitter>();
  effect->SetPosition({7, 0, 0});
  Playtest::Wait(0.8);
  // The burst gives 5, and half a second at 10 a second gives 5 more. None has lived its full
  // second at 0.8 s; the last, born at 0.5 s, is gone by 1.5 s.
  EXPECT_NEAR(emitter->ParticleCount(), 10, 1);
  EXPECT_EQ(emitter->LookOf(0).position, Vec3(7, 0, 0));
  Playtest::Wait(1);
  EXPECT_FALSE(effect);
}

TEST(ParticleEmitter, InACanvasParticlesReachTheirTargetWhileTheGameIsPaused) {
  Playtest::Prepare({});
  const Ref<SceneObject> canvas = Spawn(R"(
- name: Hud
  Canvas: {}
  children:
    - {name: Bar, UiRect: {anchor: top}}
    - {name: Coins, UiParticles: {}, ParticleEmitter: {life: 1, size: 80, speed: 400, target: ../Bar}}
)");
  const Ref<ParticleEmitter> emitter = canvas->GetInChildren<ParticleEmitter>();
  GameTime::SetScale(0);
  Playtest::Step();
  emitter->EmitAt({2, -5, 0}, 3);
  // A life of 1 must end between step 29 and step 31, counted in real time because the game's
  // clock stands still.
  Playtest::Step(29);
  ASSERT_EQ(emitter->ParticleCount(), 3);
  EXPECT_LT(glm::distance(emitter->LookOf(0).position, canvas->Find("Bar")->Position()), 2);
  Playtest::Step(2);
  EXPECT_EQ(emitter->ParticleCount(), 0);
}

}  // namespace
}  // namespace Pelorix
