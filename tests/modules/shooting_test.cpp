/*
 * Fires guns in small scenes written as text and checks what they report through their events,
 * over simulated time. The first tests drive one gun directly, by trigger or by a single forced
 * shot. The turret tests share a fixture in which seven guns write their names into one set as
 * they fire, so a test clears that set, lets time pass and reads who fired. Targets are moved and
 * barrel counts changed between such readings.
 */
#include "engine/physics/physics.h"
#include "modules/shooting/bullet_base.h"
#include "modules/shooting/gun_hit_scan.h"
#include "modules/shooting/gun_projectile.h"
#include "modules/shooting/quarrow_style_turret_base.h"
#include "support/testing.h"

namespace Pelorix::Tessels::Shooting {
namespace {

using testing::ElementsAre;

// Pastes `settings` into the gun's own map, so they must be comma-separated pairs without braces
// around them. Far is listed before Near, so a report in order of distance can't come from the
// order of spawning. Wall alone is on the Obstacle layer, and Behind lies beyond it but still
// within the range of 20.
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
  // BeforeGunShot is counted once for a volley and GunShot once for each bullet, so a burst of 3
  // shots with 2 bullets each gives 3 and 6.
  int volleys = 0;
  int bullets = 0;
  gun->BeforeGunShot.SubscribeForever([&] { ++volleys; });
  gun->GunShot.SubscribeForever([&] { ++bullets; });

  gun->TriggerPull();
  // The first shot has a narrow window: nothing for 1.9 seconds after the pull, then a volley
  // within the next 0.2.
  Playtest::Wait(1.9);
  EXPECT_EQ(volleys, 0);
  Playtest::Until("the first shot", [&] { return volleys == 1; }, 0.2);
  // Letting go after the first volley must not cut the burst short: the other two volleys still
  // come, which makes 6 bullets.
  gun->TriggerRelease();
  Playtest::Wait(1);
  EXPECT_EQ(bullets, 6);

  // The one round went to the whole first burst, so this pull fires nothing. The trigger stays
  // held, and a single new round is then enough for another full burst without a second pull: 3 +
  // 3 volleys.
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
  // The forward ray passes Near at 3 and Far at 6 and ends at Wall at 9, which is itself neither
  // reported as a hit nor counted as a miss. The upward ray meets nothing and reports its end, 20
  // units up.
  gun->ShootOnceNoQuestionsAsked(kForward);
  gun->ShootOnceNoQuestionsAsked(kUp);
  EXPECT_THAT(reports, ElementsAre("Near", "Far", "missed at 20"));
}

TEST(Guns, AProjectileGunLaunchesWhatItIsHanded) {
  Playtest::Prepare({});
  const auto gun = Spawn(R"(
- name: Gun
  position: [0, 1, 0]
  GunProjectile: {_bulletSpawnPoint: ., _muzzleEffectPosition: ., _gunTransform: ., range: 10, BulletDamage: 7}
- {name: Bubble, SampleBubble: {_speed: 5}}
- {name: Stone, RigidBody: {useGravity: false}, BulletPhysics: {_launchForce: 100}}
- {name: Dud})")
                       ->Get<GunProjectile>();
  // Hands the gun one particular object as its next bullet and returns it, so that the test can
  // follow it afterwards. The delegate holds the bullet by value because it outlives this call.
  const auto fire = [&](const char* name) {
    const Ref<SceneObject> bullet = Scenes::FindNamed(name);
    gun->SetBulletRequestDelegate([bullet] { return bullet; });
    gun->ShootOnceNoQuestionsAsked(kRight);
    return bullet;
  };
  const auto bubble = fire("Bubble");
  const auto stone = fire("Stone");
  // Dud has neither kind of bullet on it, so the shot must end in a logged message and not in a
  // crash.
  fire("Dud");
  EXPECT_TRUE(Log::Contains("Bullets need to have a BulletBase component"));
  EXPECT_EQ(bubble->Get<BulletBase>()->Damage, 7);
  EXPECT_LT(AngleBetween(bubble->Forward(), kRight), 1);

  // At 5 units a second the bubble has gone 9.5 of its 10 units after 1.9 seconds, from the gun at
  // height 1.
  Playtest::Wait(1.9);
  EXPECT_LT(glm::distance(bubble->Position(), Vec3(9.5f, 1, 0)), 0.2f);
  // The force acts for one step: 100 times 0.02 s is 2 units a second.
  EXPECT_LT(glm::distance(stone->Position(), Vec3(3.8f, 1, 0)), 0.2f);
  // By 2.1 seconds it would have gone 10.5 units, past the range of 10, so the object must be gone
  // and its reference empty.
  Playtest::Wait(0.2);
  EXPECT_FALSE(bubble) << "its range is used up";
}

// A turret with all seven guns, and a target straight ahead.
class Turret : public testing::Test {
 protected:
  void SetUp() override {
    Playtest::Prepare({});
    _turret = Spawn(R"(
- name: Turret
  SampleTurret: {_barrel: $Barrel, _forwardReference: ., _autoAim: true, _snapAutoAim: true,
    _muzzleEffectPrefab: samples/spray, _splash: effects/splash,
    _gunForwardMiddle: $M, _gunForwardLeft: $L, _gunForwardRight: $R,
    _gunDiagonalLeft1: $L1, _gunDiagonalLeft2: $L2, _gunDiagonalRight1: $R1, _gunDiagonalRight2: $R2}
  children:
    - name: Barrel
      children:
        - {name: M, GunHitScan: &gun {_bulletSpawnPoint: ., _muzzleEffectPosition: ., _gunTransform: ., range: 10}}
        - {name: L, GunHitScan: *gun}
        - {name: R, GunHitScan: *gun}
        - {name: L1, GunHitScan: *gun}
        - {name: L2, GunHitScan: *gun}
        - {name: R1, GunHitScan: *gun}
        - {name: R2, GunHitScan: *gun}
- {name: Target, position: [0, 0, 5], layer: Character, BoxCollider: {}})")
                  ->Get<QuarrowStyleTurretBase>();
    // The names go into a set, so a gun that fires several times in a burst still counts once.
    for (const auto& gun : Scenes::FindAll<GunHitScan>())
      gun->BeforeGunShot.SubscribeForever([this, gun] { _fired.insert(gun->Owner().Name()); });
    Playtest::Step();
  }

  // Long enough for a burst and its pause.
  std::set<std::string> GunsThatFire() {
    // Clearing first keeps shots from before a change of target or barrels out of the answer.
    _fired.clear();
    Playtest::Wait(2.5);
    return _fired;
  }

  Ref<QuarrowStyleTurretBase> _turret;
  std::set<std::string> _fired;
};

TEST_F(Turret, FollowsATargetWithinItsSectorAndRangeAndThenRests) {
  struct Case {
    float degrees;
    float distance;
    bool followed;
  };
  // Each limit is tried from both sides: 40 degrees is followed and 42 is not, 9.5 units is
  // followed and 11 is not. The last two cases share an angle, so only the distance can decide
  // between them.
  for (const auto [degrees, distance, followed] :
       {Case{40, 5, true}, {42, 5, false}, {-40, 9.5f, true}, {-40, 11, false}}) {
    const Vec3 direction = AngleAxis(degrees, kUp) * kForward;
    Scenes::FindNamed("Target")->SetPosition(direction * distance);
    Playtest::Wait(0.3);
    EXPECT_EQ(_turret->IsFiring(), followed) << degrees << " at " << distance;
    // Without a target the barrel must have turned back to straight ahead, within the same 0.3
    // seconds.
    EXPECT_LT(AngleBetween(Scenes::FindNamed("Barrel")->Forward(), followed ? direction : kForward), 0.5f);
    EXPECT_EQ(GunsThatFire().empty(), !followed);
  }
}

TEST_F(Turret, BarrelCountsChooseTheGuns) {
  struct Case {
    int forward;
    int diagonal;
    std::set<std::string> guns;
  };
  // An even pair leaves the middle gun out, and one diagonal a side means the second of each pair.
  // Counts out of range still give a usable turret: 4 forward falls back to the middle gun alone,
  // -1 diagonal gives none and 5 gives all four.
  for (const auto& [forward, diagonal, guns] : {Case{2, 0, {"L", "R"}},
                                                {1, 1, {"M", "L2", "R2"}},
                                                {4, -1, {"M"}},
                                                {3, 5, {"M", "L", "R", "L1", "L2", "R1", "R2"}}}) {
    _turret->SetForwardBarrelCount(forward);
    _turret->SetDiagonalBarrelCount(diagonal);
    EXPECT_EQ(GunsThatFire(), guns) << forward << ", " << diagonal;
  }
}

TEST_F(Turret, ShowsOneFlashAFrameAndUsesItAgain) {
  // Counts the turret's active children apart from the barrel, which are the flashes showing now.
  const auto flashes = [&] {
    return std::ranges::count_if(_turret->Owner().Children(), [](const auto& child) {
      return child->Name() != "Barrel" && child->IsActiveSelf();
    });
  };
  const int children = _turret->Owner().ChildCount();
  for (int volley = 0; volley < 5; ++volley) {
    _fired.clear();
    Playtest::Until("a volley", [&] { return !_fired.empty(); }, 3);
    // The wait ends as soon as a gun has fired, so seven names here mean that all guns fired
    // together, and yet only one flash may show.
    ASSERT_EQ(_fired.size(), 7u);
    EXPECT_EQ(flashes(), 1);
  }
  // A new frame is needed, since shots within one frame share a flash. The earlier flash is still
  // showing, so this shot brings the count to 2.
  Playtest::Step();
  Scenes::Find<GunHitScan>()->ShootOnceNoQuestionsAsked(kForward);
  EXPECT_EQ(flashes(), 2);
  // An unchanged number of children shows that flashes are taken up again and not added with each
  // volley.
  EXPECT_EQ(_turret->Owner().ChildCount(), children);
}

}  // namespace
}  // namespace Pelorix::Tessels::Shooting
