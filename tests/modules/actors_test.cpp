#include "app/samples/sample_crab.h"
#include "engine/physics/physics.h"
#include "modules/shooting/gun_hit_scan.h"
#include "modules/stateai/ai_base_controller.h"
#include "modules/stateai/hunting_states.h"
#include "modules/stateai/simple_states.h"
#include "support/testing.h"

namespace Pelorix::Tessels {
namespace {

using namespace StateAI;
using namespace Shooting;
using testing::ElementsAre;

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
  sniper->CurrentState = MakeShared<SnipeAndAttack>(sniper, [&] { exited = true; });
  sniper->InterruptWithState(MakeShared<Idle>(sniper));

  const auto pincher = Crab("Pincher");
  pincher->CurrentState = MakeShared<Dead>(pincher);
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
  Crab("Puffer")->Processed = false;
  Playtest::Step();
  EXPECT_TRUE(Crab("Puffer")->Processed);
  EXPECT_EQ(Scenes::Find<AIBaseController>()->ActiveAIs().size(), 3u);
  EXPECT_EQ(AIBaseController::TotalEnemiesKilled, 0);
}

Ref<GunHitScan> SpawnRange(const std::string& settings) {
  Playtest::Prepare({});
  return Spawn(R"(
- name: Gun
  GunHitScan: {_bulletSpawnPoint: ., _muzzleEffectPosition: ., _gunTransform: ., range: 20, _layersToHit: all, )" +
               settings + R"(}
- {name: Far, position: [0, 0, 6], BoxCollider: {}}
- {name: Near, position: [0, 0, 3], BoxCollider: {}}
- {name: Wall, position: [0, 0, 9], layer: Obstacle, BoxCollider: {}}
- {name: Behind, position: [0, 0, 12], BoxCollider: {}})")
      ->Get<GunHitScan>();
}

TEST(Guns, ABurstIsFinishedAndPaidForOnce) {
  const auto gun = SpawnRange(
      "_fireRate: 300, shotsPerBurst: 3, bulletsPerShot: 2, _consumeAmmoByBurst: true, _ammoCount: 1");
  int volleys = 0;
  int bullets = 0;
  gun->BeforeGunShot.SubscribeForever([&] { ++volleys; });
  gun->GunShot.SubscribeForever([&] { ++bullets; });

  gun->TriggerPull();
  Playtest::Wait(1.9);
  EXPECT_EQ(volleys, 0);
  Playtest::Until("the first shot", [&] { return volleys == 1; }, 0.2);
  gun->TriggerRelease();
  Playtest::Wait(1);
  EXPECT_EQ(bullets, 6);

  gun->TriggerPull();
  Playtest::Wait(5);
  EXPECT_EQ(volleys, 3);
  gun->LoadMoreAmmo(1);
  Playtest::Wait(5);
  EXPECT_EQ(volleys, 6);
}

TEST(Guns, APenetratingRayReportsAllBeforeTheWallNearestFirst) {
  const auto gun = SpawnRange("_penetrate: true, _nonPenetrableLayers: [Obstacle]");
  std::vector<std::string> reports;
  gun->GunHitSomething.SubscribeForever(
      [&](const RayHit& hit, const Vec3&) { reports.push_back(hit.object->Name()); });
  gun->GunMissed.SubscribeForever([&](const Vec3& end) { reports.push_back("missed at " + ToText(end.y)); });
  gun->ShootOnceNoQuestionsAsked(kForward);
  gun->ShootOnceNoQuestionsAsked(kUp);
  EXPECT_THAT(reports, ElementsAre("Near", "Far", "missed at 20"));
}

}  // namespace
}  // namespace Pelorix::Tessels
