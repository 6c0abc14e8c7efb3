#include <sys/wait.h>
#include <unistd.h>

#include "duels/duel_fixture.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/reflect/codec.h"
#include "fishing/minigame/catching_ui.h"
#include "framework/savegame/save_game_manager.h"
#include "gamedata/time/time_manager.h"
#include "playtest/bot/angling.h"
#include "progression/chests/timed_chest_manager.h"
#include "progression/quests/daily_quest_manager.h"
#include "progression/reward_fixture.h"
#include "progression/trophyroad/trophy_road_config_scriptable.h"
#include "progression/trophyroad/trophy_road_manager.h"
#include "services/sessions/session_manager.h"

// A change that touches several records is killed at each step of its saving in turn, and must come back
// after the restart as it was before or as it is after, never in part.
namespace Pelorix {
namespace {

using Files::Step;
using Snapshot = std::map<std::string, std::string>;

// Every file in the directory, by name.
Snapshot FilesIn(const std::string& directory) {
  Snapshot files;
  for (const std::string& name : Files::ListTree(directory))
    files[name] = Files::Read(directory + "/" + name);
  return files;
}

// All but the lock, which the game holds: a file in its place would tell it that another copy took over.
void PutBack(const std::string& directory, const Snapshot& files) {
  for (const std::string& name : Files::ListTree(directory)) {
    if (!files.contains(name)) Files::Remove(directory + "/" + name);
  }
  for (const auto& [name, bytes] : files) {
    if (name != SaveGameManager::kLock) Files::Write(directory + "/" + name, bytes);
  }
}

// The time record without the game's clock, which it saves on its own every few seconds.
std::string WithoutTheClock(const std::string& path) {
  auto record = FromJson<TimeManagerDataObject>(SaveGameManager::ReadFile(path));
  record.ClockTime.clear();
  record.ClockDeviceTime.clear();
  record.ClockSetBacks.clear();
  record.ClockBoot.clear();
  record.ClockSinceBootTicks = 0;
  return ToJson(record);
}

// The records as a start finds them, after it has finished what a kill interrupted. The play time and the
// game's clock are left out: each is saved on its own every few seconds, so a kill at such a moment keeps
// it, and rightly.
Snapshot RecordsAfterARestart(const std::string& directory) {
  SaveGameManager::FinishInterruptedChange(directory);
  Snapshot records;
  for (const auto& [name, bytes] : FilesIn(directory)) {
    if (!name.starts_with("Tessel") || name.ends_with(".tmp") ||
        name == SessionManager::TESSEL_SAVE_FILE_NAME)
      continue;
    records[name] =
        name == TimeManager::TESSEL_SAVE_FILE_NAME ? WithoutTheClock(directory + "/" + name) : bytes;
  }
  EXPECT_FALSE(Files::Exists(directory + "/" + SaveGameManager::kJournal));
  return records;
}

std::vector<std::string> Differences(const Snapshot& before, const Snapshot& after) {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : after) {
    if (!before.contains(name) || before.at(name) != bytes) names.push_back(name);
  }
  for (const auto& [name, bytes] : before) {
    if (!after.contains(name)) names.push_back(name);
  }
  return names;
}

constexpr int kKilled = 9;

// Makes the change in a process of its own. With a `kill`, that process dies before its kill-th step on the
// disk, which never returns. Gives how many steps the change took when it was not killed.
int Play(const std::function<void()>& change, int kill = 0) {
  int pipeEnds[2];
  EXPECT_EQ(pipe(pipeEnds), 0);
  std::fflush(nullptr);
  const pid_t game = fork();
  if (game == 0) {
    close(pipeEnds[0]);
    int steps = 0;
    // Each open, write, flush, rename and removal in the data directory.
    Files::Watch([&](Step step, const std::string& path) {
      if (!path.starts_with(Application::DataDirectory()) || step == Step::Stat || step == Step::Read) return;
      if (++steps == kill) _exit(kKilled);
    });
    Guarded(nullptr, change);
    // To the end of the frame that saves it.
    Playtest::Step(2);
    Files::Heal();
    const bool failed = testing::Test::HasFailure() || Log::HasFaults();
    if (write(pipeEnds[1], &steps, sizeof steps) != sizeof steps) _exit(1);
    _exit(failed ? 1 : 0);
  }
  close(pipeEnds[1]);
  int steps = 0;
  const bool told = read(pipeEnds[0], &steps, sizeof steps) == sizeof steps;
  close(pipeEnds[0]);
  int status = -1;
  waitpid(game, &status, 0);
  if (kill == 0) {
    EXPECT_TRUE(told && WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the change failed";
  } else {
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kKilled) << "no step " << kill;
  }
  return steps;
}

struct Change {
  const char* name;
  // Brings the game to the moment before the change.
  std::function<void()> prepare;
  std::function<void()> change;
  // What the game shows after a whole launch, when the change came back whole or not at all.
  std::function<void(bool whole)> afterALaunch = [](bool) {};
};

// A launch on a copy of the data directory for each kill would take minutes, so the game is brought to the
// change once, and each kill forks from there; the restart is what a start does before it reads a record.
void ProveWholeOrNotAtAll(const Change& change) {
  SCOPED_TRACE(change.name);
  // The disk as a kill left it, once for each outcome, for a whole launch to start from.
  const std::string leftNotAtAll = Playtest::MakeTemporaryDirectory();
  const std::string leftWhole = Playtest::MakeTemporaryDirectory();
  InOwnProcess([&] {
    change.prepare();
    Playtest::Step(2);
    const std::string directory = Application::DataDirectory();
    const Snapshot disk = FilesIn(directory);
    const Snapshot before = RecordsAfterARestart(directory);
    const int steps = Play(change.change);
    const Snapshot after = RecordsAfterARestart(directory);
    ASSERT_GE(Differences(before, after).size(), 2u) << "the change touches one record";

    int notAtAll = 0;
    int whole = 0;
    for (int kill = 1; kill <= steps; ++kill) {
      PutBack(directory, disk);
      Play(change.change, kill);
      const Snapshot left = FilesIn(directory);
      const Snapshot restarted = RecordsAfterARestart(directory);
      if (restarted == before) {
        if (notAtAll++ == 0) PutBack(leftNotAtAll, left);
      } else if (restarted == after) {
        // The first such kill leaves the journal with every rename still to do.
        if (whole++ == 0) PutBack(leftWhole, left);
      } else {
        ADD_FAILURE() << "killed before step " << kill << " of " << steps
                      << ", it came back in part: " << Join(Differences(before, restarted), ", ") << " of "
                      << Join(Differences(before, after), ", ");
      }
    }
    EXPECT_GT(notAtAll, 0);
    EXPECT_GT(whole, 0) << "a kill after the journal was in place finishes the change";
  });
  for (const bool whole : {false, true}) {
    InOwnProcess([&] {
      const Playtest::Options options{.dataDirectory = whole ? leftWhole : leftNotAtAll};
      StartGame(options);
      Playtest::Wait(1);
      EXPECT_FALSE(Files::Exists(options.dataDirectory + "/" + SaveGameManager::kJournal));
      change.afterALaunch(whole);
    });
  }
}

using namespace Rewards;
using namespace Duels;

Vec2 Button(const std::string& path) {
  const std::optional<Vec2> found = Bot::Find(path);
  EXPECT_TRUE(found) << path;
  return found.value_or(Vec2());
}

// Where a change is a tap, the place is found before the disk is watched.
Vec2 tapAt;

void OpenShopAt(const std::string& button) {
  StartGame(AfterTutorial());
  SetGems(100);
  Wallet().DequeueAllVisuals();
  Playtest::Run("wait 1; tap ShopTab; wait 1");
  tapAt = Button(button);
}

void Tap() { Playtest::Tap(tapAt); }

void SetCoins(int coins) {
  Wallet().ChangeCurrencyAmount(CurrencyIds::Coin, coins - CoinTally::Balance(), "test", "test");
  Wallet().DequeueAllVisuals();
}

const TrophyRoadRewardInfo& FirstRoadReward() {
  for (const TrophyRoadRewardInfo& step : Config<TrophyRoadConfigScriptable>()->rewardInfos) {
    if (step.rewardType == TrophyRoadRewardType::NormalReward && step.rewardId != RewardIds::None)
      return step;
  }
  throw EngineError("the trophy road gives no reward");
}

// A player past the scripted chests, with a rare chest in slot 1.
Playtest::Options WithAChest() {
  const Playtest::Options options = AfterTutorial();
  WriteSave(options, TimedChestManager::TESSEL_SAVE_FILE_NAME,
            R"({"claimedRiggedChestBookmark": 99, "timedChests": {
    "1": {"Rarity": 1, "ShardPackId": [1001], "RiggedChestId": -1, "_unlockDurationSeconds": 3600}}})");
  return options;
}

Ref<CatchingUI> Catching() { return Scenes::Find<CatchingUI>(); }

// A fish on the line; those the player catches first are scripted, and so never instant.
void HookAFish() {
  Playtest::Options options = AfterTutorial();
  WriteSave(options, FishingGameManager::TESSEL_SAVE_FILE_NAME, R"({"SinglePlayerFishCount":5})");
  World::Enter(options);
  Bot bot;
  Playtest::Until("the cast button", CanCast, 5);
  ASSERT_TRUE(AimAndCast(bot));
  Playtest::Until("a bite", [] { return Catching()->IsPlaying(); }, 20);
}

const Change kChanges[] = {
    {"Purchase", [] { OpenShopAt("shardpack2/Card/Buy"); }, Tap,
     [](bool whole) { EXPECT_EQ(Gems(), whole ? 75 : 100); }},
    {"FreePack", [] { OpenShopAt("shardpack1/Card/Buy"); }, Tap},
    {"Sale",
     [] {
       World::Enter();
       World::State()->AddFishToBag(
           MakeShared<FishDataObject>(FishDataObject{.FishId = FishIds::Fish3, .Weight = 1}), false);
     },
     [] {
       World::JumpTo(World::MarketPad(0));
       Playtest::Wait(0.5);
     },
     [](bool whole) { EXPECT_EQ(World::State()->GetFishInBagCount(), whole ? 0 : 1); }},
    {"BridgePayment",
     [] {
       World::Enter();
       SetCoins(1);
     },
     [] {
       World::JumpTo(World::BridgeTo(1)->Owner().Position());
       Playtest::Wait(0.5);
     },
     [](bool whole) {
       EXPECT_EQ(Coins(), whole ? 0 : 1);
       EXPECT_EQ(World::State()->GetBridgePayment(1), whole ? 1 : 0);
     }},
    {"ChestOpened",
     [] {
       StartGame(WithAChest());
       SetGems(100);
       Playtest::Wait(1);
     },
     [] { InAFrame([] { TimedChestManager::Instance()->ClaimChestWithGems(1, "test", "test"); }); }},
    {"RewardClaimed",
     [] {
       StartGame(AfterTutorial());
       Profile().ChangeTrophyAmount(FirstRoadReward().requiredTrophies - Profile().GetTrophyCount(), "test",
                                    "test");
       Playtest::Wait(1);
     },
     [] {
       InAFrame([] { TrophyRoadManager::Instance()->ClaimReward(FirstRoadReward().id, "test", "test"); });
     }},
    {"DuelEnd",
     [] {
       World::Enter();
       Bot bot;
       StartADuel(bot);
       Playtest::Until("the duel's last second", [] { return UiInspector::ShowsText("00:01"); });
     },
     [] {
       Playtest::Until("the results", [] { return !DuelManager::IsDuelActive(); });
       Playtest::Wait(1);
     }},
    {"DuelCounted",
     [] {
       World::Enter();
       Bot bot;
       StartADuel(bot);
       Playtest::Until("the duel's last second", [] { return UiInspector::ShowsText("00:01"); });
     },
     [] {
       WaitForResults();
       Bot bot;
       Claim(bot);
     },
     [](bool whole) { EXPECT_EQ(World::State()->GetDuelCount(), whole ? 1 : 0); }},
    // The fish flies to the player between its landing and its reveal in the bag.
    {"Catch", HookAFish,
     [] {
       Bot bot;
       ReelIn(bot);
       Playtest::Until("the catch", [] { return Catching()->IsShowingCatch(); }, 5);
     },
     [](bool whole) {
       EXPECT_EQ(World::State()->GetFishInBagCount(), whole ? 1 : 0);
       EXPECT_EQ(World::State()->GetSinglePlayerFishCount(), whole ? 6 : 5);
       EXPECT_EQ(World::State()->GetRecordFish().size(), whole ? 1u : 0u);
     }},
    {"LevelUp",
     [] {
       StartGame(AfterTutorial());
       Playtest::Wait(1);
     },
     [] { InAFrame([] { Profile().LevelUpNow(); }); }},
    {"QuestClaimed",
     [] {
       StartGame(AfterTutorial());
       Profile().ChangeTrophyAmount(20, "test", "test");
       Profile().UnlockGameMode(UnlockableGameModes::DailyQuests);
       Wallet().DequeueAllVisuals();
       Playtest::Run("wait 0.5; tap QuestsTab; wait 1.5");
       for (const CurrentQuest& entry : DailyQuestManager::Instance()->GetDailyQuests()) {
         Counters().UpdateProgression(entry.quest.progressionId, entry.quest.ProgressionCap, "test", "test");
       }
       Playtest::Wait(1);
       tapAt = Button("ClaimQuest");
     },
     Tap},
};

void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

class AKilledChange : public testing::TestWithParam<Change> {};

INSTANTIATE_TEST_SUITE_P(, AKilledChange, testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(AKilledChange, ComesBackWholeOrNotAtAll) { ProveWholeOrNotAtAll(GetParam()); }

}  // namespace
}  // namespace Pelorix
