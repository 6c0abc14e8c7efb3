// The opening tutorial, played by following its pointers.

#include <filesystem>

#include "duels/duel/duel_area_trigger.h"
#include "duels/duel/duel_manager.h"
#include "fishing/catching/fishing_manager.h"
#include "fishing/rod/rod.h"
#include "fishing/spots/active_spot.h"
#include "fishing/state/fishing_game_manager.h"
#include "framework/highlight/highlighter.h"
#include "framework/tutorial/tutorial_manager.h"
#include "gamedata/registry/game_wrapper.h"
#include "playtest/bot/learning.h"
#include "progression/chests/timed_chest_config_scriptable.h"
#include "progression/chests/timed_chest_manager.h"
#include "support/saves.h"
#include "support/world_fixture.h"

namespace Pelorix {
namespace {

using enum TutorialStepIds;

void PlayTo(TutorialStepIds stage) {
  Bot bot;
  PlayTutorial(bot, stage);
}

void ExpectFreePlay() {
  Playtest::Wait(1);
  EXPECT_EQ(CurrentTutorialStage(), Step29);
  EXPECT_FALSE(Highlighter::IsHighlighting());
  EXPECT_FALSE(PointedAt());
  EXPECT_TRUE(CanWalk());
  for (const char* control :
       {"OpenMenu", "ShopShortcut", "LeagueShortcut", "TournamentShortcut", "LureButton/Tile",
        "RodButton/Tile", "Handle", "Level", "Trophies", "Coins", "Gems"}) {
    EXPECT_TRUE(Bot::Find(control)) << control;
  }
}

class WholeTutorial : public testing::TestWithParam<int> {};

// Each seed is also another screen, on which every pointer must meet its control.
TEST_P(WholeTutorial, LeadsFromTheTermsToFreePlayAndOnToTheMenu) {
  constexpr std::array kSizes = {"540x960", "540x1260", "1280x800"};
  Playtest::Launch({.seed = uint64_t(GetParam() + 1), .size = kSizes.at(GetParam())});
  Playtest::Run("bot tutorial");
  ExpectFreePlay();
  Playtest::Run("tap OpenMenu; wait 1; tap Leave; wait 5");
  EXPECT_TRUE(Scenes::IsLoaded("MainMenu"));
  EXPECT_FALSE(Scenes::IsLoaded("FishingWorld"));
  EXPECT_FALSE(Scenes::IsLoaded("Tutorial"));
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeTutorial, testing::Range(0, 3));

// Takes up the save, expects to find itself at one stage, plays to another, runs `lastWords` and is closed.
void Sitting(const Playtest::Options& options, int resumesAt, int closesAt,
             const std::string& lastWords = "") {
  InOwnProcess([&] {
    Playtest::Launch(options);
    Playtest::Run("start; wait 0.2");
    ASSERT_EQ(int(CurrentTutorialStage()), resumesAt) << "on the way to stage " << closesAt;
    PlayTo(TutorialStepIds(closesAt));
    Playtest::Run(lastWords);
    EXPECT_EQ(int(CurrentTutorialStage()), closesAt);
    if (closesAt == int(Step29)) ExpectFreePlay();
  });
}

// Each sitting is closed one stage further on than the last, so that all of them together cost little more
// than the lessons that they repeat.
TEST(Tutorial, CanBeClosedAtEveryStage) {
  constexpr std::array kResumesAt = {0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  11, 12, 13, 14,
                                     14, 16, 17, 17, 19, 19, 19, 19, 19, 26, 26, 26, 27, 29};
  const Playtest::Options options = NewInstall();
  int resumesAt = 0;
  for (int stage = 0; stage < Count(kResumesAt) && !HasFailure(); ++stage) {
    if (stage == int(Step24)) {
      // A restart here skips the next stage, so a copy of the save takes it, and is closed over the chest's
      // reward as well.
      const Playtest::Options copy = NewInstall();
      std::filesystem::copy(options.dataDirectory, copy.dataDirectory);
      Sitting(copy, 19, 24);
      Sitting(copy, 26, 26, "wait 1; tap Slot1; wait 1; tap Body/Main; wait 7; tap Body/Main; wait 1");
      Sitting(copy, 27, 29);
      continue;
    }
    Sitting(options, std::exchange(resumesAt, kResumesAt.at(stage)), stage);
  }
  Sitting(options, resumesAt, 29);

  InOwnProcess([&] {
    Playtest::Launch(options);
    Playtest::Run("start");
    EXPECT_TRUE(Scenes::IsLoaded("MainMenu"));
  });
}

TEST(Tutorial, StartingOverShowsNothingOfTheLastAttempt) {
  const Playtest::Options options = NewInstall();
  Sitting(options, 0, 5);
  InOwnProcess([&] {
    Playtest::Launch(options);
    Playtest::Run("start; wait 8");
    EXPECT_TRUE(UiInspector::ShowsText("0/6"));
  });
}

class UnrulyPlayer : public testing::TestWithParam<int> {};

TEST_P(UnrulyPlayer, FinishesAfterDoingAnythingAtEveryStage) {
  Playtest::Launch({.seed = uint64_t(GetParam())});
  for (int stage = 0; stage < int(Step29); ++stage) {
    PlayTo(TutorialStepIds(stage));
    if (int(CurrentTutorialStage()) == stage) Playtest::Run("monkey 20");
  }
  PlayTo(Step29);
}

INSTANTIATE_TEST_SUITE_P(Seeds, UnrulyPlayer, testing::Range(1, 3));

// The ripples' lesson takes a cast only while the marker is on one of them.
void TapCast() {
  const Ref<Rod> rod = Scenes::Find<Rod>();
  if (CurrentTutorialStage() == Step6) {
    Playtest::Until(
        "the marker on the ripples",
        [&] { return rod->IsAiming() && FishingManager::Instance()->IsOnActiveSpot(rod->AimPosition()); }, 5);
  }
  Playtest::Run("tap CastButton");
}

TEST(Tutorial, IsFinishedDespiteKeysCastsOnToTheGroundAndALostDuel) {
  Playtest::Launch({});
  for (const TutorialStepIds cast : {Step1, Step6}) {
    PlayTo(cast);
    const Vec3 pier = World::PlayerPosition();
    Playtest::Run("key W down; wait 1; key W up");
    EXPECT_LT(glm::distance(World::PlayerPosition(), pier), 0.01f);

    const auto sandbank = Spawn(
        "[{name: Sandbank, tag: Ground, layer: Ground, position: [12.5, 0, 23], BoxCollider: {size: [8, 0.4, "
        "15]}}]");
    TapCast();
    EXPECT_EQ(int(CurrentTutorialStage()), int(cast) + 1);
    Playtest::Wait(3);
    EXPECT_EQ(CurrentTutorialStage(), cast);
    EXPECT_EQ(Count(Scenes::FindAll<ActiveSpot>()), cast == Step6 ? 2 : 0);
    sandbank->Destroy();

    Playtest::Wait(0.3);
    TapCast();
    Playtest::Run("wait 1.5; key Escape down; key Escape up; wait 0.1");
    EXPECT_TRUE(Rod::GetCurrentLure());
  }

  PlayTo(Step23);
  // A beginner's opponent holds back, so the sure way to lose is to forfeit.
  DuelAreaTrigger::OnPlayerEntersDuelArea.Raise(false);
  Playtest::Wait(6);
  ASSERT_EQ(CurrentTutorialStage(), Step24);
  ASSERT_FALSE(DuelManager::Instance()->IsPlayerWinner());
  PlayTo(Step29);
  ExpectFreePlay();
}

// The lure lesson lifts a card out of a grid that scrolls. A finger that drags the grid from that card must
// not carry it away from the captain's finger, which would then rest on a card that cannot be touched.
TEST(Tutorial, KeepsTheLessonsLureInPlaceWhenItsGridIsDragged) {
  Playtest::Launch({});
  PlayTo(Step15);
  const std::optional<Vec2> card = UiInspector::Locate("LureItem6");
  ASSERT_TRUE(card);
  for (const Vec2& by : {Vec2(0, 300), Vec2(-200, -300)}) {
    Playtest::Drag(*card, *card + by);
    Playtest::Wait(1);
    EXPECT_LT(glm::distance(UiInspector::Locate("LureItem6").value_or(Vec2(-1000)), *card), 1);
  }
  PlayTo(Step16);
}

// A phone that corrects its clock after the install may put it back by a day while the starter chest unlocks.
// The tutorial, which allows nothing else then, still waits no longer than the chest's own few seconds.
TEST(Tutorial, WaitsNoLongerForItsChestWhenTheClockIsSetBack) {
  Playtest::Options options = NewInstall();
  const auto sitting = [&](const char* utc, const std::function<void()>& play) {
    options.utc = utc;
    InOwnProcess([&] {
      Playtest::Launch(options);
      play();
    });
  };
  sitting("2025-03-01T10:00:00Z", [] { PlayTo(Step26); });
  sitting("2025-03-01T10:06:00Z", [] {
    Playtest::Run("start; tap ChestRow(Clone)/Slot1; wait 1; tap Start unlocking; wait 1");
    EXPECT_EQ(TimedChestManager::Instance()->GetChest(1)->GetStatus(), TimedChestStatus::Unlocking);
  });
  sitting("2025-02-28T10:06:00Z", [] {
    Playtest::Run("start; wait 0.5");
    const int wait = Config<TimedChestConfigScriptable>()->GetRiggedChest(0)->WaitTime;
    EXPECT_LE(TimedChestManager::Instance()->GetChest(1)->TimeLeftSeconds(), float(wait));
    EXPECT_FALSE(UiInspector::ShowsText("24h"));
    const double since = GameTime::PreciseReal();
    PlayTo(Step29);
    EXPECT_LT(GameTime::PreciseReal() - since, 60);
    ExpectFreePlay();
  });
}

// An install in the calendar's last hour plays as one anywhere: its clock runs on, and the chest unlocks.
TEST(Tutorial, CanBeFinishedAtTheEndOfTheCalendar) {
  Playtest::Options options = NewInstall();
  options.utc = "9999-12-31T23:00:00Z";
  Playtest::Launch(options);
  PlayTo(Step29);
  ExpectFreePlay();
}

// A save that is damaged, or that contradicts itself, between two launches.
Playtest::Options CopyOf(const Playtest::Options& options) {
  const Playtest::Options copy = NewInstall();
  std::filesystem::copy(options.dataDirectory, copy.dataDirectory);
  return copy;
}

// The duel's chest is lost with the chest record, yet the lesson that opens it must not point at an empty
// slot.
TEST(Tutorial, GoesOnWithoutTheDuelsChestWhenItsRecordIsLost) {
  const Playtest::Options options = NewInstall();
  InOwnProcess([&] {
    Playtest::Launch(options);
    PlayTo(Step24);
  });
  struct Damage {
    int stage;
    std::optional<std::string> record;
  };
  for (const Damage& damage :
       {Damage{24, "xx"}, Damage{24, std::nullopt},
        Damage{25, R"({"timedChests":{},"rewardSequenceBookMark":0,"claimedRiggedChestBookmark":0})"}}) {
    SCOPED_TRACE(damage.record.value_or("no record"));
    const Playtest::Options copy = CopyOf(options);
    if (damage.record)
      WriteSave(copy, TimedChestManager::TESSEL_SAVE_FILE_NAME, *damage.record);
    else
      std::filesystem::remove(copy.dataDirectory + "/" + TimedChestManager::TESSEL_SAVE_FILE_NAME);
    WriteSave(copy, TutorialManager::TESSEL_SAVE_FILE_NAME,
              fmt::format(R"({{"TutorialStage":{}}})", damage.stage));
    InOwnProcess([&] {
      Playtest::Launch(copy);
      Playtest::Run("start; wait 1");
      EXPECT_GT(int(CurrentTutorialStage()), int(Step26));
      PlayTo(Step29);
      ExpectFreePlay();
    });
  }
}

// Only a restart inside the duel clears the count of its fish, and the duel's clock waits for its second one.
TEST(Tutorial, EndsItsDuelWhateverDuelFishTheSaveCounted) {
  const Playtest::Options options = NewInstall();
  InOwnProcess([&] {
    Playtest::Launch(options);
    PlayTo(Step19);
  });
  const std::string key = FishingGameManager::TESSEL_SAVE_FILE_NAME;
  std::string fishing = ReadSave(options, key);
  const std::string fresh = R"("DuelFishCount":0)";
  ASSERT_NE(fishing.find(fresh), std::string::npos) << fishing;
  fishing.replace(fishing.find(fresh), fresh.size(), R"("DuelFishCount":2)");
  WriteSave(options, key, fishing);
  InOwnProcess([&] {
    Playtest::Launch(options);
    PlayTo(Step29);
    ExpectFreePlay();
  });
}

}  // namespace
}  // namespace Pelorix
