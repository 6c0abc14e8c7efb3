/*
 * Drives one animator, described in YAML, through its states by parameters and triggers, and
 * checks what the tracks do to the object. Steps advance time by hand, so a test can look at the
 * middle of a fade. Rest values come from the spawned object: Body lies at height 1 and is
 * inactive, and leaving Walk must restore both.
 */
#include "engine/animation/animator.h"

#include "engine/render/model_renderer.h"
#include "engine/ui/canvas_group.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

class Animators : public testing::Test {
 protected:
  Animators() {
    Playtest::Prepare({});
    gull = Spawn(R"(
- name: Gull
  CanvasGroup: {}
  Animator:
    animations:
      parameters: {MoveSpeed: 0}
      triggers: [Start, End]
      states:
        Idle: {}
        Walk:
          loop: true
          speedBy: MoveSpeed
          tracks: {Body.position.y: 2, Body.ModelRenderer.glow: 1, Body.active: true}
          events: {0: Step, 0.5: Step}
        Cover: {seconds: 0.5, tracks: {alpha: [1, 0]}}
        Uncover: {seconds: 0.5, tracks: {alpha: [0, 1]}}
      transitions:
        - {to: Cover, when: Start}
        - {from: Cover, to: Uncover, when: End}
        - {from: Uncover, to: Idle}
        - {from: Idle, to: Walk, when: MoveSpeed > 0.1, fade: 0.4}
        - {from: Walk, to: Idle, when: not MoveSpeed}
  children: [{name: Body, position: [0, 1, 0], active: false, ModelRenderer: {}}])");
    animator = gull->Get<Animator>();
  }

  Ref<SceneObject> gull;
  Ref<Animator> animator;
};

TEST_F(Animators, FadesIntoAStateRaisesItsEventsAndReturnsToRest) {
  const Ref<SceneObject> body = gull->Child(0);
  int steps = 0;
  animator->OnEvent.SubscribeForever([&] { ++steps; });
  animator->SetFloat("MoveSpeed", 2);
  Playtest::Step(6);
  // Tracks add to the rest value, so Walk leads from 1 to 1 + 2 = 3. Six steps are half of the 0.4
  // second fade, hence 2.
  EXPECT_NEAR(body->LocalPosition().y, 2, 0.05f);
  Playtest::Step(21);
  EXPECT_EQ(body->LocalPosition().y, 3);
  EXPECT_EQ(body->Get<ModelRenderer>()->Glow, 1);
  EXPECT_TRUE(body->IsActiveSelf());
  // Walk raises Step at 0 and at 0.5, so four events make two loops, played at the pace MoveSpeed
  // sets.
  EXPECT_EQ(steps, 4);

  // The way back to Idle has no fade, so a single step restores everything.
  animator->SetFloat("MoveSpeed", 0);
  Playtest::Step();
  EXPECT_EQ(body->LocalPosition().y, 1);
  EXPECT_FALSE(body->IsActiveSelf());
}

TEST_F(Animators, ATriggerHoldsUntilTheFirstStepAndNeverStaysLatched) {
  animator->SetTrigger("Start");
  Playtest::Wait(1);
  // Cover is already active and has faded to 0. This repeated trigger must neither restart it at 1
  // nor stay pending, or the object would be covered again after End.
  animator->SetTrigger("Start");
  Playtest::Step();
  EXPECT_EQ(gull->Get<CanvasGroup>()->Alpha(), 0);
  animator->SetTrigger("End");
  Playtest::Wait(1);
  EXPECT_EQ(animator->StateName(), "Idle");
  EXPECT_EQ(gull->Get<CanvasGroup>()->Alpha(), 1);
}

TEST_F(Animators, DisablingPausesAndDeactivatingStartsOver) {
  animator->Play("Cover");
  animator->SetEnabled(false);
  // Longer than the whole of Cover, so any progress made while disabled would show. Deactivating
  // the object, by contrast, returns to Idle at once.
  Playtest::Wait(1);
  animator->SetEnabled(true);
  EXPECT_EQ(animator->StateName(), "Cover");
  EXPECT_EQ(animator->StateProgress(), 0);
  gull->SetActive(false);
  EXPECT_EQ(animator->StateName(), "Idle");
}

}  // namespace
}  // namespace Pelorix
