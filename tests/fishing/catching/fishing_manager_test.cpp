/*
 * Plays whole catches in the fishing world, from the cast through the bite and landing to the
 * result, and checks what the game records. The fixture launches the scene and counts splashes,
 * ground hits, bites and reveals through events, so tests wait for a counter to change instead of
 * guessing at times. A usual round is CastAndHook, then Land in place of the fight, then Escape or
 * OK to finish it. Item configs and the list of scripted fish are changed directly where a test
 * needs a certain outcome.
 */
#include "fishing/catching/fishing_manager.h"

#include "duels/duel/duel_manager.h"
#include "engine/navigation/navigation.h"
#include "engine/render/island.h"
#include "engine/ui/ui_inspector.h"
#include "fishing/fish/fish.h"
#include "fishing/minigame/catching_ui.h"
#include "fishing/player/nav_mesh_character_controller.h"
#include "fishing/player/player_character.h"
#include "fishing/rod/lure.h"
#include "fishing/rod/rod.h"
#include "fishing/spots/active_spot.h"
#include "fishing/state/fishing_game_manager.h"
#include "framework/tutorial/tutorial_manager.h"
#include "gamedata/inventory/inventory_manager.h"
#include "gamedata/inventory/item_config_scriptable.h"
#include "gamedata/profile/player_profile_manager.h"
#include "gamedata/registry/game_wrapper.h"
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
    // The waits keep the key down, and then up, for a moment of game time, so that successive
    // presses stay distinct.
    Playtest::Run(fmt::format("key {0} down; wait 0.05; key {0} up; wait 0.05", key));
  }

  void Cast(float distance = 5) {
    // The aim's distance changes by itself, so this waits until it passes within 0.4 of the one
    // wanted and casts at that moment.
    Playtest::Until("the aim", [&] {
      return rod->IsAiming() &&
             std::abs(glm::distance(rod->AimPosition(), rod->Owner().Position()) - distance) < 0.4f;
    });
    Type("Space");
  }

  void CastAndHook() {
    Cast();
    // Comparing with the count so far lets a test hook several fish in a row.
    const int before = bites;
    Playtest::Until("a bite", [&] { return bites > before; });
  }

  // In place of the mini-game, which has tests of its own.
  static Ref<Fish> Land() {
    FishingManager::Instance()->FishCatched(1, false);
    return FishingManager::Instance()->GetCurrentFishScript();
  }

  // From now on the item has this stat alone.
  static void SetStat(ItemIds item, StatIds stat, float value) {
    // All levels are overwritten, so the item's current level does not matter. A second call for
    // the same item discards the stat set by the first, and any bonus the item came with is gone
    // too.
    for (ItemLevelInfo& level : GameWrapper::Instance()->GetItemConfig(item)->levelInfos)
      level.itemStatValues = {{MapToItemStat(stat), value}};
  }

  // Gives the perk's factor.
  static float StandOnIslandWith(IslandPerk perk) {
    int island = 0;
    while (State().GetIslandBooster(island)->IslandPerk != perk) ++island;
    State().SetPlayerIslandId(island);
    return State().GetActiveIslandBooster()->Value / 100;
  }

  // The sea is left to this one spot, where Cast aims.
  static Ref<SceneObject> PlaceSpot(ActiveSpot::ActiveSpotSize size) {
    Ref<SceneObject> spot;
    do {
      // A spot's size is settled when it is created, so spots are made until one has the size
      // asked for. Each round first clears away the last attempt along with any other spot.
      for (const auto& other : Scenes::FindAll<ActiveSpot>()) other->Owner().DestroyNow();
      spot = Instantiate(Template("fishing/active_spot"), {12.5f, 0, 20.3f}, kNoRotation);
      Playtest::Step(2);
    } while (spot->Get<ActiveSpot>()->Size() != size);
    return spot;
  }

  static FishingGameManager& State() { return *FishingGameManager::Instance(); }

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
  const FishIds scripted = FishingGameManager::Instance()->GetTutorialFish()->fishId;
  const Ref<Fish> fish = Land();
  EXPECT_EQ(fish->FishId(), scripted);
  // In the bag as it lands, with the rest of its catch.
  EXPECT_TRUE(fish->IsNewFish() && fish->IsRecordFish() && fish->IsInBag());
  EXPECT_EQ(FishingGameManager::Instance()->GetFishInBagCount(), 1);
  EXPECT_EQ(PlayerProfileManager::Instance()->GetTrophyCount(), trophies + fish->GetStarCount());
  // Read now, because the fish is destroyed before the score is compared.
  const int points = fish->GetPointsWithSkillBonus();

  // The fish is still in the air, so this first Escape must leave it alone; the second one, after
  // the reveal, closes the catch and reports the win.
  Type("Escape");
  ASSERT_TRUE(fish);
  Playtest::Until("the reveal", [&] { return reveals == 1; });
  Type("Escape");
  EXPECT_FALSE(fish);
  EXPECT_THAT(results, testing::ElementsAre(1));
  EXPECT_EQ(MatchResultObject::P1Score, points);

  // A new bite shows that the finished round left the rod ready to cast.
  CastAndHook();
}

TEST_F(Casting, GivingUpStopsTheWaitForABiteButNotDuringTheTutorial) {
  Cast();
  Playtest::Until("the splash", [&] { return splashes == 1; });
  Type("Escape");
  Playtest::Wait(10);
  EXPECT_EQ(bites, 0);
  // Giving up is reported as one match that was not won.
  EXPECT_THAT(results, testing::ElementsAre(0));

  CastAndHook();
  // At this tutorial step Escape must do nothing, so the lure stays out.
  TutorialManager::Instance()->SetTutorialStage(TutorialStepIds::Step13);
  Type("Escape");
  EXPECT_TRUE(Rod::GetCurrentLure());
}

TEST_F(Casting, ADuelsEndDropsAFlyingLureOrFishAndReportsNoSoloMatch) {
  // The events alone, with no duel to show the result of.
  Scenes::FindNamed("Duels")->SetActive(false);
  Cast(3);
  // Raised straight after the cast, while the lure is still flying. Neither a splash nor a bite
  // may follow in the next ten seconds, and after the duel's end casting has to work again.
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
  // Leaves exactly one shard, so the next catch uses up the last.
  inventory->TakeShards(ShardIds::SkillShard1, inventory->GetShardCount(ShardIds::SkillShard1) - 1, "", "");
  const StatStack boosted = state->GetPlayerCurrentPowerupsStat(StatIds::HeavierFishMultiplier);
  // Were the stack empty here, the comparison after the bite would pass without showing anything.
  ASSERT_EQ(boosted.size(), 1u);

  CastAndHook();
  EXPECT_EQ(inventory->GetShardCount(ShardIds::SkillShard1), 0);
  // The shard is spent by the time the fish bites, but its boost holds until this catch is over.
  EXPECT_EQ(state->GetPlayerCurrentPowerupsStat(StatIds::HeavierFishMultiplier), boosted);
  Type("Escape");
  EXPECT_TRUE(state->GetPlayerCurrentPowerupsStat(StatIds::HeavierFishMultiplier).empty());
}

TEST_F(Casting, ASpotMakesTheFishHeavierUnlessTheLureHitsGround) {
  // Returns how much heavier than the script the next fish is.
  const auto weightFactor = [&] {
    const auto state = FishingGameManager::Instance();
    CastAndHook();
    // The player's own multipliers are part of the expected weight, so the ratio shows only what
    // the spot adds: 1.3 with a small spot, 1 without.
    const float scripted = CalculateMultipliedValue(
        state->GetPlayerCurrentStat(StatIds::HeavierFishMultiplier),
        FishingManager::Instance()->GetCurrentFish()->GetMinWeight(state->GetTutorialFish()->stars));
    const float weight = Land()->GetWeight();
    Playtest::Wait(2);
    Type("Escape");
    return weight / scripted;
  };
  Playtest::Wait(2);

  Ref<SceneObject> spot = PlaceSpot(ActiveSpot::ActiveSpotSize::Small);
  EXPECT_FLOAT_EQ(weightFactor(), 1.3f);
  spot->DestroyNow();

  spot = PlaceSpot(ActiveSpot::ActiveSpotSize::Small);
  // A thin slab where the spot lies, so the lure strikes ground instead of water. The spot then
  // sinks, and the next fish gets nothing from it.
  const auto rock = Spawn("[{name: Rock, position: [12.5, 0, 20.3], BoxCollider: {size: [2, 0.1, 3]}}]");
  Cast();
  Playtest::Until("the ground hit", [&] { return groundHits == 1; });
  Playtest::Until("the spot to sink", [&] { return !spot; }, 40);
  rock->DestroyNow();
  EXPECT_FLOAT_EQ(weightFactor(), 1);
}

TEST_F(Casting, ABossSpotBringsTheBossOnlyWhenTheLureDoesNotDecide) {
  // While scripted fish remain they decide the species, so they have to go before luck or a spot
  // can.
  State().GetFishWrapperScriptable()->tutorialFish.clear();
  const ItemIds lure = State().GetEquippedLureId();
  // Setting one stat strips the rod of its others, so the lure's luck is the only thing that
  // differs between the two rounds.
  SetStat(State().GetEquippedRodId(), StatIds::SpeedMultiplier, 100);
  Playtest::Wait(2);
  // With no luck the lure never decides and the boss comes; with a million it always does, and the
  // spot's boss gives way to the lure's fish.
  for (const auto [luck, species] :
       {std::pair(0.0f, kBossFish), std::pair(1e6f, State().GetLureFish(lure))}) {
    SetStat(lure, StatIds::LuckMultiplier, luck);
    PlaceSpot(ActiveSpot::ActiveSpotSize::Boss);
    CastAndHook();
    EXPECT_EQ(FishingManager::Instance()->GetCurrentFish()->FishId, species);
    Type("Escape");
  }
}

TEST_F(Casting, AnInstantCatchSkipsTheFightButNeverForAScriptedFish) {
  SetStat(State().GetEquippedLureId(), StatIds::InstantCatchChance, 200);
  SetStat(State().GetEquippedRodId(), StatIds::ComboPointsMultiplier, 150);
  // The chance of 200 is already set, yet the scripted fish still bites in the usual way. This is
  // the one bite counted below.
  CastAndHook();
  Type("Escape");

  State().GetFishWrapperScriptable()->tutorialFish.clear();
  Cast();
  Playtest::Run("until text Instant catch!; wait 4");
  EXPECT_EQ(bites, 1);
  EXPECT_FALSE(UiInspector::ShowsText("Instant catch!"));
  ASSERT_EQ(State().GetFishInBagCount(), 1);
  // The rod's 150 percent for combo points becomes the full bonus, 1.5, although there was no
  // fight to earn it in.
  EXPECT_EQ(State().GetFishInBag().front()->SkillBonus, 1.5f);
  Playtest::Run("tap OK");
  EXPECT_THAT(results, testing::ElementsAre(0, 1));
}

TEST_F(Casting, IslandPerksMakeTheFishHeavierDearerOrWeaker) {
  // Luck replaces whatever the rod, lure and skill item gave before, so no weight bonus of theirs
  // mixes with the island's factor.
  SetStat(State().GetEquippedRodId(), StatIds::LuckMultiplier, 100);
  SetStat(State().GetEquippedLureId(), StatIds::LuckMultiplier, 100);
  SetStat(InventoryManager::Instance()->GetEquippedItem(ItemTypes::SkillItem), StatIds::LuckMultiplier, 100);
  const auto species = [] { return FishingManager::Instance()->GetCurrentFish(); };
  const auto bagTheFish = [] { Playtest::Run("wait 3; tap OK"); };

  const float heavier = StandOnIslandWith(IslandPerk::WeightBooster);
  CastAndHook();
  EXPECT_FLOAT_EQ(Land()->GetWeight(), species()->GetMinWeight(State().GetTutorialFish()->stars) * heavier);
  bagTheFish();
  EXPECT_EQ(State().GetFishInBag().back()->CoinMultiplier, 0);

  const float dearer = StandOnIslandWith(IslandPerk::CoinBooster);
  CastAndHook();
  const Ref<Fish> fish = Land();
  EXPECT_NEAR(fish->GetCoinValue(), fish->GetPointsWithSkillBonus() * species()->CoinMultiplier * dearer, 1);
  bagTheFish();
  // The bag keeps the coin perk as a percentage, 150 for a factor of 1.5, and 0 where the island
  // had no such perk.
  EXPECT_FLOAT_EQ(State().GetFishInBag().back()->CoinMultiplier, 100 * dearer);

  const float faster = StandOnIslandWith(IslandPerk::HPBooster);
  float startHP = 0;
  CatchingUI::OnFishHPChange.SubscribeForever([&](float, float hp) { startHP = hp; });
  CastAndHook();
  Playtest::Run("key Space down; until text HP");
  // This perk works downwards: a factor of 1.2 leaves the fish 0.8 of its HP.
  EXPECT_FLOAT_EQ(startHP, species()->HP * (2 - faster));
}

TEST_F(Casting, IslandPerksStrengthenOneKindOfGearEach) {
  const auto inventory = InventoryManager::Instance();
  inventory->EquipItem(ItemTypes::SkillItem, ItemIds::SkillItem1);
  inventory->SetEquippedSkillItemEnabled(ItemTypes::SkillItem, ItemIds::SkillItem1, ItemEquipSlot::Slot1,
                                         true);
  const StatIds stat = StatIds::HeavierFishMultiplier;
  SetStat(State().GetEquippedRodId(), stat, 110);
  SetStat(State().GetEquippedLureId(), stat, 120);
  SetStat(ItemIds::SkillItem1, stat, 130);
  const auto stackIs = [&](const StatStack& expected) {
    EXPECT_THAT(State().GetPlayerCurrentStat(stat), testing::Pointwise(testing::FloatEq(), expected));
  };
  // The entries come in the order rod, lure, skill item. The argument is evaluated before the
  // stack is read, so the island has already changed by then.
  stackIs({110 * StandOnIslandWith(IslandPerk::RodBooster), 120, 130});
  stackIs({110, 120 * StandOnIslandWith(IslandPerk::LureBooster), 130});
  // The power-up perk does not scale the skill item's 130 but adds a fourth entry of its own.
  stackIs({110, 120, 130, 100 * StandOnIslandWith(IslandPerk::PowerupBooster)});
}

TEST_F(Casting, AFishThatIsJerkedInArrivesAfterASecond) {
  const Vec3 start(12.5f, 0, 22);
  const Ref<Fish> fish = Instantiate(State().GetFishPrefab(FishIds::Fish1), start, kNoRotation)->Get<Fish>();
  fish->Start(fish->CatchAnimation());
  Playtest::Wait(0.5);
  // Halfway through the second the fish is high in its arc; at 1.2 seconds it has arrived and been
  // revealed.
  EXPECT_NEAR(fish->Owner().Position().y, 5, 0.5f);
  EXPECT_EQ(reveals, 0);
  Playtest::Wait(0.7);
  EXPECT_EQ(reveals, 1);
  EXPECT_LT(glm::distance(fish->Owner().Position(), PlayerCharacter::GetPlayerTransform()->Position()),
            0.01f);
}

TEST_F(Casting, AFishLandedAtThePlayersFeetIsRevealedWithItsWeight) {
  CastAndHook();
  // With the lure at the player's feet the fish has no distance to fly, and the reveal must still
  // come within a second.
  Rod::GetCurrentLure()->SetPosition(PlayerCharacter::GetPlayerTransform()->Position());
  const Ref<Fish> fish = Land();
  Playtest::Until("the reveal", [&] { return reveals == 1; }, 1);
  ASSERT_TRUE(fish);
  const float weight = fish->GetWeight();
  EXPECT_GT(weight, 0);
  Playtest::Run("wait 2; tap OK");
  ASSERT_EQ(State().GetFishInBagCount(), 1);
  EXPECT_EQ(State().GetFishInBag().front()->Weight, weight);
}

TEST_F(Casting, EveryCastRoundEveryIslandEndsInWaterOrOnGround) {
  const auto controller = PlayerCharacter::CharacterController();
  for (const auto& island : Scenes::FindAll<Island>()) {
    for (float degrees = 0; degrees < 360; degrees += 30) {
      const Quat facing = AngleAxis(degrees, kUp);
      // Looks for walkable ground near a point 16 units out from the island's middle, in twelve
      // directions. Where there is none within reach, that direction is skipped.
      const auto shore = Navigation::Sample(island->Owner().Position() + facing * kForward * 16.0f, 12);
      if (!shore) continue;
      controller->SetAgentPosition(*shore);
      controller->Owner().SetRotation(facing);
      // The aim's distance keeps changing, so a random pause varies how far the cast goes.
      Playtest::Wait(Random::Range(0.2f, 1.2f));
      if (!rod->IsAiming()) continue;
      const int before = splashes + groundHits;
      Type("Space");
      Playtest::Until("the lure to land", [&] { return splashes + groundHits > before; }, 3);
      Type("Escape");
      ASSERT_FALSE(PlayerCharacter::isFishing);
    }
  }
  // Skipped directions make no cast, so this makes sure that enough of them took place. With 41
  // splashes, at most 9 ground hits pass the next check.
  EXPECT_GT(splashes, 40);
  EXPECT_LT(groundHits, splashes / 4);
}

}  // namespace
}  // namespace Pelorix
