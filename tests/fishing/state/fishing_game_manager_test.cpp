/*
 * Checks what the fishing state keeps between runs and what it makes of a damaged or oversized
 * save. Most tests plant a save or change the state in one launch, then look at the state after a
 * start or at the save file itself. Where a restart matters, each launch runs in its own process,
 * so the second can know only what the first one saved. The rest cover the tournament draw and the
 * tutorial reset.
 */
#include "fishing/state/fishing_game_manager.h"

#include "duels/tutorial/fishing_game_tutorial_listener.h"
#include "fishing/player/player_character.h"
#include "progression/league/daily_league_manager.h"
#include "support/saves.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

// The instance is asked for only after it reports itself initialized; the further half second lets
// start-up work finish before a test looks at the state.
Ref<FishingGameManager> Launch(const Playtest::Options& options) {
  Playtest::Launch(options);
  Playtest::Until("the fishing state", [] { return FishingGameManager::IsInitialized(); });
  Playtest::Wait(0.5);
  return FishingGameManager::Instance();
}

Shared<FishDataObject> Perch(float weight, float skill = 0) {
  return MakeShared<FishDataObject>(FishIds::Fish3, weight, skill);
}

// Reads the draw from the current instance, so a second call after a new draw returns the new
// species.
std::vector<FishIds> TournamentSpecies() {
  std::vector<FishIds> species;
  for (const auto& fish : FishingGameManager::Instance()->GetDailyTournamentRecordFish())
    species.push_back(fish->FishId);
  return species;
}

TEST(FishingState, BagRecordsBridgesAndPlaceSurviveARestart) {
  const Playtest::Options options = AfterTutorial();
  InOwnProcess([&] {
    const auto state = Launch(options);
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(state->AddFishToBag(Perch(1), false));
    // Six fish fill the bag. The seventh is refused and not counted either: the single player
    // count is still 6 after the restart.
    EXPECT_FALSE(state->AddFishToBag(Perch(1), false));
    state->RemoveFishFromBag(Perch(1));
    EXPECT_TRUE(state->IsFishBagFull()) << "an equal fish is not the same fish";
    // The stored object itself has to be passed, since removal goes by identity and not by equal
    // values. This leaves the 5/6 seen below.
    state->RemoveFishFromBag(state->GetFishInBag().front());

    PlayerCharacter::isDueling = true;
    // There is room for one more, yet a duel catch stays out of the bag. It still counts as a duel
    // fish, which is the 1 read after the restart.
    EXPECT_FALSE(state->AddFishToBag(Perch(1), true));

    EXPECT_TRUE(state->SetRecordFish(Perch(1.2f)));
    // The extra 0.001 of weight is too little to change the points, and a tie does not replace a
    // record. The lighter fish below wins through its skill bonus of 3.
    EXPECT_FALSE(state->SetRecordFish(Perch(1.201f))) << "equal points keep the old record";
    EXPECT_TRUE(state->SetRecordFish(Perch(1.1f, 3))) << "records go by points, not by weight";

    state->SetBridgePayment(2, 10);
    // A second payment for the same bridge replaces the first: 25 is read back, not 35.
    state->SetBridgePayment(2, 25);
    state->AddToOpenBridges(1);
    state->SetPlayerCoordinates({1, 2, 3});
  });
  InOwnProcess([&] {
    const auto state = Launch(options);
    EXPECT_EQ(state->GetFishInBagVisualString(), "5/6");
    EXPECT_EQ(state->GetSinglePlayerFishCount(), 6);
    EXPECT_EQ(state->GetDuelFishCount(), 1);
    EXPECT_EQ(state->GetAlltimeRecordFish()->Weight, 1.1f);
    EXPECT_EQ(state->GetBridgePayment(2), 25);
    EXPECT_TRUE(state->BridgeIsOpen(1));
    EXPECT_FALSE(state->BridgeIsOpen(2));
    EXPECT_EQ(state->GetPlayerCoordinates(), Vec3(1, 2, 3));
  });
}

TEST(FishingState, TakesASaveWithHolesAndUnknownSpecies) {
  const Playtest::Options options = AfterTutorial();
  // Null lists, null entries and species 77 are dropped one by one while the rest of the save is
  // still read. Of the four records, those of fish 3 and 4 are left, and they make up the 10
  // stars.
  WriteSave(options, FishingGameManager::TESSEL_SAVE_FILE_NAME,
            R"({"OpenBridges": null, "FishInBag": [null, {"FishId": 77}], "SinglePlayerFishCount": 9,
                "RecordFish": [{"FishId": 77, "Weight": 5}, null, {"FishId": 3, "Weight": 900},
                               {"FishId": 4, "Weight": 1e30}]})");
  const auto state = Launch(options);
  EXPECT_EQ(state->GetFishInBagCount(), 0) << "no market would buy it";
  EXPECT_EQ(state->GetRecordFishTotalStars(), 10);
  // Fish 4 claims a weight of 1e30 and still does not become the all-time record.
  EXPECT_EQ(state->GetAlltimeRecordFish()->FishId, FishIds::Fish3);
}

TEST(FishingState, MendsFiguresThatAreNoNumbers) {
  const Playtest::Options options = AfterTutorial();
  WriteSave(
      options, FishingGameManager::TESSEL_SAVE_FILE_NAME,
      R"({"FishInBag": [{"FishId": 3, "Weight": "NaN"}, {"FishId": 3, "Weight": 2, "SkillBonus": "Infinity"},
                              {"FishId": 3, "Weight": 1.5}],
                "RecordFish": [{"FishId": 3, "Weight": 2, "CoinMultiplier": "-Infinity"}],
                "PlayerCoordinateX": 1, "PlayerCoordinateY": "NaN", "PlayerCoordinateZ": 3})");
  const auto state = Launch(options);
  // One bad figure costs the whole fish, be it the weight or the bonus, so only the third entry
  // stays.
  ASSERT_EQ(state->GetFishInBagCount(), 1);
  EXPECT_EQ(state->GetFishInBag().front()->Weight, 1.5f);
  EXPECT_TRUE(state->GetRecordFish().empty());
  // The saved X of 1 and Z of 3 are fine by themselves, but a position with one bad coordinate is
  // replaced as a whole.
  EXPECT_EQ(state->GetPlayerCoordinates(), Vec3(12.5f, 0, 15)) << "where a new game starts";
  // Opening a bridge makes the state write its save. Without it the file would still hold the
  // planted text with its NaN, and the check below would fail.
  state->AddToOpenBridges(1);
  EXPECT_THAT(ReadSave(options, FishingGameManager::TESSEL_SAVE_FILE_NAME),
              testing::Not(testing::AnyOf(testing::HasSubstr("NaN"), testing::HasSubstr("Infinity"))));
}

// A bag of 100,000 fish is read and cut; one so long that the whole record would be written back larger than
// a start reads is set aside with it, as any such record is.
TEST(FishingState, ABagHoldsNoMoreFishThanItsSize) {
  struct Case {
    std::string size;
    int fish;
    int kept;
  };
  // Each case gives the saved bag size, the fish listed and the fish kept. Sizes 2 and 100 are
  // honoured, while -1 and 1000 fall back to the usual 6.
  for (const auto& [size, fish, kept] :
       std::vector<Case>{{"2", 3, 2}, {"-1", 8, 6}, {"1000", 200, 6}, {"6", 100'000, 6}, {"100", 100, 100}}) {
    SCOPED_TRACE(size + " " + std::to_string(fish));
    const Playtest::Options options = AfterTutorial();
    std::vector<std::string> bag;
    // Weights run 1, 2, 3 and so on, so the last fish kept weighs as much as the number kept. With
    // six kept, a last weight of 6 shows that the tail was cut and not the head.
    for (int i = 0; i < fish; ++i) bag.push_back(fmt::format(R"({{"FishId":3,"Weight":{}}})", i + 1));
    WriteSave(options, FishingGameManager::TESSEL_SAVE_FILE_NAME,
              fmt::format(R"({{"FishBagSize":{},"FishInBag":[{}]}})", size, Join(bag, ",")));
    InOwnProcess([&] {
      const auto state = Launch(options);
      ASSERT_EQ(state->GetFishInBagCount(), kept);
      EXPECT_EQ(state->GetFishInBag().back()->Weight, kept) << "the first that were caught are kept";
      EXPECT_TRUE(state->IsFishBagFull());
      // Forces a write, so that the size checked below is that of the cut bag.
      state->AddToOpenBridges(1);
    });
    // The limit is 65,536 bytes. The list of 100,000 fish alone takes more than 2 million, so an
    // uncut bag would fail.
    EXPECT_LT(ReadSave(options, FishingGameManager::TESSEL_SAVE_FILE_NAME).size(), 64u << 10);
  }
}

// A record of the best fish of each kind holds one of each, however many a save lists: the first, which is
// the one that the game shows, stays.
TEST(FishingState, ARecordHoldsOneFishOfAKind) {
  const Playtest::Options options = AfterTutorial();
  std::vector<std::string> records;
  for (int i = 0; i < 50'000; ++i) records.push_back(fmt::format(R"({{"FishId":3,"Weight":{}}})", i + 1));
  // The other species comes after all the repeats, so reading has to go on past them to find it.
  records.push_back(R"({"FishId":4,"Weight":2})");
  WriteSave(options, FishingGameManager::TESSEL_SAVE_FILE_NAME,
            fmt::format(R"({{"RecordFish":[{}]}})", Join(records, ",")));
  InOwnProcess([&] {
    const auto state = Launch(options);
    ASSERT_EQ(state->GetRecordFish().size(), 2u);
    // Later entries weigh up to 50,000, but a heavier repeat in the save does not replace the
    // first.
    EXPECT_EQ(state->GetRecordFish(FishIds(3))->Weight, 1);
    state->AddToOpenBridges(1);
  });
  EXPECT_LT(ReadSave(options, FishingGameManager::TESSEL_SAVE_FILE_NAME).size(), 64u << 10);
}

TEST(FishingState, ATournamentsFishAreDrawnSavedAndScored) {
  const Playtest::Options options = AfterTutorial();
  const auto state = Launch(options);
  ASSERT_EQ(TournamentSpecies().size(), 4u);
  const FishIds first = TournamentSpecies().front();
  // The draw is already in the file before any fish is caught. The comma in the pattern keeps
  // species 1 from matching 17.
  EXPECT_THAT(ReadSave(options, FishingGameManager::TESSEL_SAVE_FILE_NAME),
              testing::HasSubstr(fmt::format("\"FishId\":{},", int(first))));

  // The boss fish is turned away whatever it weighs.
  EXPECT_FALSE(state->SetDailyTournamentFish(kBossFish, 500, 0));
  EXPECT_TRUE(state->SetDailyTournamentFish(first, 20, 0));
  // A lighter catch of a drawn species is accepted too, but the slot keeps its best weight of 20.
  EXPECT_TRUE(state->SetDailyTournamentFish(first, 10, 0));
  EXPECT_EQ(state->GetDailyTournamentFish(0)->Weight, 20);
  // Four species fill slots 0 to 3, so slot 4 gives null.
  EXPECT_FALSE(state->GetDailyTournamentFish(4));

  // With legendary as the only rarity that can come up, there are just three species to draw. The
  // draw then ends with three and does not repeat one to reach four.
  state->GetFishWrapperScriptable()->fishChances = {{FishRarity::Legendary, 1}};
  // A new league draws again, which is when the changed chances take effect.
  DailyLeagueManager::OnLeagueCreated.Raise();
  EXPECT_THAT(TournamentSpecies(),
              testing::UnorderedElementsAre(FishIds::Fish17, FishIds::Fish19, FishIds::Fish20));
}

TEST(FishingState, RestartingTheTutorialIsSavedAndKeepsTheBridges) {
  const Playtest::Options options = AfterTutorial();
  InOwnProcess([&] {
    const auto state = Launch(options);
    state->AddFishToBag(Perch(1), false);
    state->SetRecordFish(Perch(1));
    state->AddToOpenBridges(1);
    FishingGameTutorialListener::OnTutorialStepReset.Raise(TutorialStepIds::Step0);
  });
  InOwnProcess([&] {
    const auto state = Launch(options);
    EXPECT_EQ(state->GetTotalFishCount(), 0);
    EXPECT_TRUE(state->GetRecordFish().empty());
    // The reset empties the catches and records, but a full set of four tournament species is
    // there afterwards.
    EXPECT_EQ(TournamentSpecies().size(), 4u);
    EXPECT_TRUE(state->BridgeIsOpen(1));
  });
}

}  // namespace
}  // namespace Pelorix
