#include "fishing/catching/fishing_manager.h"

#include "duels/duel/duel_manager.h"
#include "engine/navigation/navigation.h"
#include "engine/render/island.h"
#include "fishing/fish/fish.h"
#include "fishing/player/nav_mesh_character_controller.h"
#include "fishing/player/player_character.h"
#include "fishing/rod/lure.h"
#include "fishing/rod/rod.h"
#include "fishing/spots/active_spot.h"
#include "fishing/state/fishing_game_manager.h"
#include "framework/tutorial/tutorial_manager.h"
#include "gamedata/inventory/inventory_manager.h"
#include "gamedata/profile/player_profile_manager.h"
#include "services/analytics/match_result_object.h"
#include "support/saves.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

// The player stands at the end of the first jetty, with the scripted catches still to come.
class Casting : public testing::Test {
 protected:
  void SetUp() override {
    Playtest::Options options = AfterTutorial();
    options.scene = "FishingWorld";
    Playtest::Launch(options);
    rod = Scenes::Find<Rod>();
    Lure::OnLureWaterCollision.SubscribeForever([this] { ++splashes; });
    Lure::OnLureGroundCollision.SubscribeForever([this] { ++groundHits; });
    FishingManager::OnCatchingStart.SubscribeForever([this] { ++bites; });
    Fish::OnFishInfoRevealed.SubscribeForever([this] { ++reveals; });
    MatchResultObject::OnMatchResultSet.SubscribeForever(
        [this] { results.push_back(MatchResultObject::P1Won); });
  }

  static void Type(const std::string& key) {
    Playtest::Run(fmt::format("key {0} down; wait 0.05; key {0} up; wait 0.05", key));
  }

  void Cast(float distance = 5) {
    Playtest::Until("the aim", [&] {
      return rod->IsAiming() &&
             std::abs(glm::distance(rod->AimPosition(), rod->Owner().Position()) - distance) < 0.4f;
    });
    Type("Space");
  }

  void CastAndHook() {
    Cast();
    const int before = bites;
    Playtest::Until("a bite", [&] { return bites > before; });
  }

  // In place of the mini-game, which has tests of its own.
  static Ref<Fish> Land() {
    FishingManager::Instance()->FishCatched(1, false);
    return FishingManager::Instance()->GetCurrentFishScript();
  }

  Ref<Rod> rod;
  int splashes = 0;
  int groundHits = 0;
  int bites = 0;
  int reveals = 0;
  std::vector<int> results;
};

TEST_F(Casting, LandsTheScriptedFishWhichTheEndKeyCannotLoseInFlight) {
  const int trophies = PlayerProfileManager::Instance()->GetTrophyCount();
  CastAndHook();
  EXPECT_NEAR(Rod::GetLurePosition().z, 20, 1.2f);
  const Ref<Fish> fish = Land();
  EXPECT_EQ(fish->FishId(), FishingGameManager::Instance()->GetTutorialFish()->fishId);
  EXPECT_TRUE(fish->IsNewFish() && fish->IsRecordFish());
  EXPECT_EQ(PlayerProfileManager::Instance()->GetTrophyCount(), trophies + fish->GetStarCount());
  const int points = fish->GetPointsWithSkillBonus();

  Type("Escape");
  ASSERT_TRUE(fish);
  Playtest::Until("the reveal", [&] { return reveals == 1; });
  Type("Escape");
  EXPECT_FALSE(fish);
  EXPECT_THAT(results, testing::ElementsAre(1));
  EXPECT_EQ(MatchResultObject::P1Score, points);

  CastAndHook();
}

TEST_F(Casting, GivingUpStopsTheWaitForABiteButNotDuringTheTutorial) {
  Cast();
  Playtest::Until("the splash", [&] { return splashes == 1; });
  Type("Escape");
  Playtest::Wait(10);
  EXPECT_EQ(bites, 0);
  EXPECT_THAT(results, testing::ElementsAre(0));

  CastAndHook();
  TutorialManager::Instance()->SetTutorialStage(TutorialStepIds::Step13);
  Type("Escape");
  EXPECT_TRUE(Rod::GetCurrentLure());
}

TEST_F(Casting, ADuelsEndDropsAFlyingLureOrFishAndReportsNoSoloMatch) {
  // The events alone, with no duel to show the result of.
  Scenes::FindNamed("Duels")->SetActive(false);
  Cast(3);
  DuelManager::OnDuelLoadResults.Raise();
  Playtest::Wait(10);
  EXPECT_EQ(splashes + bites, 0);
  DuelManager::OnDuelEnd.Raise();

  CastAndHook();
  const Ref<Fish> fish = Land();
  DuelManager::OnDuelLoadResults.Raise();
  Playtest::Wait(3);
  DuelManager::OnDuelEnd.Raise();
  EXPECT_FALSE(fish);
  EXPECT_EQ(reveals, 0);
  EXPECT_TRUE(results.empty());
}

TEST_F(Casting, APowerUpsLastChargeStillCounts) {
  const auto inventory = InventoryManager::Instance();
  const auto state = FishingGameManager::Instance();
  inventory->EquipItem(ItemTypes::SkillItem, ItemIds::SkillItem1);
  inventory->SetEquippedSkillItemEnabled(ItemTypes::SkillItem, ItemIds::SkillItem1, ItemEquipSlot::Slot1,
                                         true);
  inventory->TakeShards(ShardIds::SkillShard1, inventory->GetShardCount(ShardIds::SkillShard1) - 1, "", "");
  const StatStack boosted = state->GetPlayerCurrentPowerupsStat(StatIds::HeavierFishMultiplier);
  ASSERT_EQ(boosted.size(), 1u);

  CastAndHook();
  EXPECT_EQ(inventory->GetShardCount(ShardIds::SkillShard1), 0);
  EXPECT_EQ(state->GetPlayerCurrentPowerupsStat(StatIds::HeavierFishMultiplier), boosted);
  Type("Escape");
  EXPECT_TRUE(state->GetPlayerCurrentPowerupsStat(StatIds::HeavierFishMultiplier).empty());
}

TEST_F(Casting, ASpotMakesTheFishHeavierUnlessTheLureHitsGround) {
  // Returns how much heavier than the script the next fish is.
  const auto weightFactor = [&] {
    const auto state = FishingGameManager::Instance();
    CastAndHook();
    const float scripted = CalculateMultipliedValue(
        state->GetPlayerCurrentStat(StatIds::HeavierFishMultiplier),
        FishingManager::Instance()->GetCurrentFish()->GetMinWeight(state->GetTutorialFish()->stars));
    const float weight = Land()->GetWeight();
    Playtest::Wait(2);
    Type("Escape");
    return weight / scripted;
  };
  // The sea is left to one small spot.
  const auto placeSpot = [] {
    Ref<SceneObject> spot;
    do {
      if (spot) spot->DestroyNow();
      spot = Instantiate(Template("fishing/active_spot"), {12.5f, 0, 20.3f}, kNoRotation);
      Playtest::Step(2);
    } while (spot->Get<ActiveSpot>()->Size() != ActiveSpot::ActiveSpotSize::Small);
    return spot;
  };
  Playtest::Wait(2);
  for (const auto& spot : Scenes::FindAll<ActiveSpot>()) spot->Owner().DestroyNow();

  Ref<SceneObject> spot = placeSpot();
  EXPECT_FLOAT_EQ(weightFactor(), 1.3f);
  spot->DestroyNow();

  spot = placeSpot();
  const auto rock = Spawn("[{name: Rock, position: [12.5, 0, 20.3], BoxCollider: {size: [2, 0.1, 3]}}]");
  Cast();
  Playtest::Until("the ground hit", [&] { return groundHits == 1; });
  Playtest::Until("the spot to sink", [&] { return !spot; }, 40);
  rock->DestroyNow();
  EXPECT_FLOAT_EQ(weightFactor(), 1);
}

TEST_F(Casting, EveryCastRoundEveryIslandEndsInWaterOrOnGround) {
  const auto controller = PlayerCharacter::CharacterController();
  for (const auto& island : Scenes::FindAll<Island>()) {
    for (float degrees = 0; degrees < 360; degrees += 30) {
      const Quat facing = AngleAxis(degrees, kUp);
      const auto shore = Navigation::Sample(island->Owner().Position() + facing * kForward * 16.0f, 12);
      if (!shore) continue;
      controller->SetAgentPosition(*shore);
      controller->Owner().SetRotation(facing);
      Playtest::Wait(Random::Range(0.2f, 1.2f));
      if (!rod->IsAiming()) continue;
      const int before = splashes + groundHits;
      Type("Space");
      Playtest::Until("the lure to land", [&] { return splashes + groundHits > before; }, 3);
      Type("Escape");
      ASSERT_FALSE(PlayerCharacter::isFishing);
    }
  }
  EXPECT_GT(splashes, 40);
  EXPECT_LT(groundHits, splashes / 4);
}

}  // namespace
}  // namespace Pelorix
