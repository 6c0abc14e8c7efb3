/*
 * Runs actors in the sample scene and in small spawned ones and checks their states, paths,
 * effects and movement. Several tests set a state, a target or a flag directly and then call one
 * method or play one step, which shows exactly what that call or pass does. The counter of killed
 * enemies and the list of active AIs are shared by all the crabs, so destroying one also tests how
 * the others are processed.
 */
#include "app/samples/sample_crab.h"
#include "engine/navigation/nav_agent.h"
#include "modules/movement/movement.h"
#include "modules/stateai/ai_base_controller.h"
#include "modules/stateai/dead.h"
#include "modules/stateai/enemy_effects.h"
#include "modules/stateai/idle.h"
#include "modules/stateai/snipe_and_attack.h"
#include "support/testing.h"

namespace Pelorix::Tessels {
namespace {

using namespace StateAI;

// Looks the crab up afresh on each call and dereferences the result, so the name must belong to an
// object that still exists.
Ref<SampleCrab> Crab(const char* name) { return Scenes::FindNamed(name)->Get<SampleCrab>(); }

TEST(ActorsSample, CrabsAttackThePlayerUntilLedToTheTurret) {
  Playtest::Launch({.scene = "ActorsSample"});
  const auto walker = Scenes::FindNamed("Walker");
  Playtest::Wait(12);
  for (const auto& crab : Scenes::FindAll<SampleCrab>())
    EXPECT_GT(crab->AttacksMade(), 0) << crab->Owner().Name();

  // The rock on the left stops the walker, and so does the end of its area.
  Playtest::Run("key Left down; wait 2; key Left up");
  EXPECT_NEAR(walker->Position().x, 2.6f, 0.2f);
  Playtest::Run("key Up down; wait 8; key Up up");
  // The walker is held at the edge of its area, z = -12: it must come within 0.2 of the edge and
  // not cross it.
  EXPECT_GE(walker->Position().z, -12);
  EXPECT_LT(walker->Position().z, -11.8f);

  Playtest::Until("the turret to finish", [] { return !Scenes::Find<SampleCrab>(); }, 60);
  EXPECT_EQ(AIBaseController::TotalEnemiesKilled, 4);
  Playtest::Wait(10);
  for (const char* follower : {"Gull", "Ball"}) {
    EXPECT_NEAR(Scenes::FindNamed(follower)->Position().z, walker->Position().z, 2.5f) << follower;
  }
}

TEST(StateAi, StatesThatAreInterruptedBeforeTheyEnterDoNoHarm) {
  Playtest::Launch({.scene = "ActorsSample"});
  const auto sniper = Crab("Sniper");
  const float speed = sniper->GetActorSpeed();
  bool exited = false;
  // The state is assigned directly and interrupted before any step is played, so it has not been
  // entered. Its exit callback must therefore stay silent, and the speed must be as before.
  sniper->CurrentState = MakeShared<SnipeAndAttack>(sniper, [&] { exited = true; });
  sniper->InterruptWithState(MakeShared<Idle>(sniper));

  const auto pincher = Crab("Pincher");
  pincher->CurrentState = MakeShared<Dead>(pincher);
  // Dead is final: the interruption must not put Idle in its place, and the corpse must still
  // appear.
  pincher->InterruptWithState(MakeShared<Idle>(pincher));
  Playtest::Step();

  EXPECT_EQ(sniper->CurrentState->StateName, "Idle");
  EXPECT_EQ(sniper->GetActorSpeed(), speed);
  EXPECT_FALSE(exited);
  EXPECT_EQ(pincher->CurrentState->StateName, "Dead");
  EXPECT_TRUE(pincher->Corpse()->IsActiveInHierarchy());
}

TEST(StateAi, ADestroyedAiIsDroppedAndHoldsUpNoOther) {
  Playtest::Launch({.scene = "ActorsSample"});
  Crab("Pincher")->Owner().DestroyNow();
  // Still listed until the next pass, which finds it gone.
  Crab("Charger")->Disable();
  // Disabling before destroying is what makes this crab count as a kill. Pincher, destroyed
  // without it, leaves the total at 1.
  Crab("Charger")->Owner().DestroyNow();
  // The flag is cleared so that only the next pass can set it; if a destroyed crab stopped that
  // pass, it would stay false. Two of the four crabs remain.
  Crab("Puffer")->Processed = false;
  Playtest::Step();
  EXPECT_TRUE(Crab("Puffer")->Processed);
  EXPECT_EQ(Scenes::Find<AIBaseController>()->ActiveAIs().size(), 2u);
  EXPECT_EQ(AIBaseController::TotalEnemiesKilled, 1) << "only the one that was disabled";
  Crab("Puffer")->Processed = false;
  Playtest::Step();
  EXPECT_TRUE(Crab("Puffer")->Processed);
}

TEST(StateAi, APathIsKeptUntilTheAimHasMovedHalfAUnit) {
  Playtest::Launch({.scene = "ActorsSample"});
  const auto crab = Crab("Pincher");
  const Ref<SceneObject> bait = SceneObject::Create("Bait");
  crab->ChaseTarget = bait;
  // Places the bait, orders one move and returns the agent's destination without playing a step.
  const auto destinationFor = [&](float x) {
    bait->SetPosition({x, 0.35f, 0});
    crab->MoveTowardsTarget();
    return crab->Agent().Destination().x;
  };

  EXPECT_NEAR(destinationFor(0), 0, 0.01f);
  EXPECT_NEAR(destinationFor(0.3f), 0, 0.01f);
  // The distance counts from the kept destination, not from the bait's last place: 0.6 from 0 is
  // over half a unit, although the bait has moved only 0.3 since the last call.
  EXPECT_NEAR(destinationFor(0.6f), 0.6f, 0.01f) << "small steps add up";
  crab->Prediction = kRight;
  // The prediction shifts the aim by one unit, so 0.6 + 1 = 1.6.
  EXPECT_NEAR(destinationFor(0.6f), 1.6f, 0.01f);
  crab->Agent().ClearPath();
  // The aim moves by just 0.1, which would normally keep the path; as the path was cleared, a new
  // one is made to 0.7 + 1.
  EXPECT_NEAR(destinationFor(0.7f), 1.7f, 0.01f);
}

TEST(StateAi, AnEffectThatWasOnShowsItsEnding) {
  Playtest::Prepare({});
  const Ref<SceneObject> enemy = Spawn(R"(
- name: Enemy
  CoreAI: {_aiObject: ., _effects: .}
  EnemyEffects: {_availableEffects: [{_type: Frozen, _OnEffect: ./Ice, _OffEffect: ./Thaw}]}
  children: [{name: Ice, active: false}, {name: Thaw, active: false}])");
  const auto shownAfter = [&](EnemyEffectType type, bool on) {
    enemy->Get<CoreAI>()->SetEffect(type, on);
    std::string names;
    // Names are joined without a gap, so both children showing at once would read "IceThaw" and
    // fail.
    for (const auto& child : enemy->Children()) names += child->IsActiveSelf() ? child->Name() : "";
    return names;
  };

  // Switching off an effect that was not on must not show its ending. Later, None must leave
  // Frozen alone, and only switching off Frozen itself swaps Ice for Thaw.
  EXPECT_EQ(shownAfter(EnemyEffectType::Frozen, false), "");
  EXPECT_EQ(shownAfter(EnemyEffectType::Frozen, true), "Ice");
  EXPECT_EQ(shownAfter(EnemyEffectType::None, false), "Ice");
  EXPECT_EQ(shownAfter(EnemyEffectType::Frozen, false), "Thaw");
}

TEST(Movers, AWalkerOutsideItsAreaOnlyGoesAlongItOrBack) {
  Playtest::Prepare({});
  const Ref<SceneObject> walker =
      Spawn("- {name: Walker, position: [12, 0, 0], Translate3D: {_walkSpeed: 1}}");
  const auto walk = [&](const Vec3& direction) {
    walker->Get<Movement::IMovement>()->GiveDirectionalInputs(direction, Vec3(0), Vec3(10));
    Playtest::Wait(1);
    return walker->Position();
  };

  // At x = 12 the walker is beyond its area, so the outward part in x is refused and the part in y
  // has no effect, while z advances by 1 in one second at speed 1. The next walk leads back
  // towards the centre and is allowed, from 12 to 11.
  EXPECT_LT(glm::distance(walk({1, 1, 1}), Vec3(12, 0, 1)), 0.05f);
  EXPECT_LT(glm::distance(walk({-1, 0, 0}), Vec3(11, 0, 1)), 0.05f);
}

}  // namespace
}  // namespace Pelorix::Tessels
