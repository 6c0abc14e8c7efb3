#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "engine/platform/files.h"
#include "engine/scene/game_time.h"
#include "fishing/player/player_character.h"
#include "framework/tutorial/tutorial_manager.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/duelling.h"
#include "support/saves.h"
#include "support/testing.h"

// The game under rough treatment. scripts/soak runs much more of it.
namespace Pelorix {
namespace {

constexpr char kSlowChest[] = R"({"Rarity":1,"ShardPackId":[1001],"_unlockDurationSeconds":28800})";

bool IsSoaking() { return std::getenv("FISHING_LONG_TESTS") != nullptr; }
int Amount(int usually, int whenSoaking) { return IsSoaking() ? whenSoaking : usually; }

// Lets the bot play until `done`; it has failed when that takes longer than any wait for energy.
void PlayUntil(const char* what, const std::function<bool(Bot&)>& done) {
  constexpr double kPatienceSeconds = 20 * 60;
  Bot bot;
  for (const double end = GameTime::PreciseReal() + kPatienceSeconds; !done(bot); bot.TakeTurn()) {
    if (GameTime::PreciseReal() > end) bot.GiveUp(fmt::format("before {}", what));
  }
}

bool IsLearning() { return !TutorialManager::Instance()->IsTutorialCompleted(); }

// To the tutorial's next stage, or after the tutorial to the next catch.
void TakeAStep() {
  const TutorialStepIds stage = CurrentTutorialStage();
  if (IsLearning()) return PlayUntil("the next stage", [=](Bot&) { return CurrentTutorialStage() > stage; });
  PlayUntil("a catch", [](Bot& bot) { return bot.Tally("fish caught") > 0; });
}

// A soak sees the tutorial through, and has time for the errands that follow a catch.
void PlayOn() {
  while (IsSoaking() && IsLearning()) TakeAStep();
  TakeAStep();
  Bot().Play(Amount(0, 2));
}

void GetIntoADuel() {
  PlayUntil("a duel", [](Bot& bot) {
    constexpr int kStridesPerTurn = 20;
    for (int i = 0; i < kStridesPerTurn && !AcceptChallenge(bot) && ApproachFisher(bot); ++i) continue;
    return PlayerCharacter::isDueling;
  });
}

// Somebody with something in every list, who is let into every page and popup.
Playtest::Options Veteran(int coins, int gems) {
  const Playtest::Options options = AfterTutorial();
  WriteSave(options, "TesselMetaCurrencyDataObject",
            fmt::format(R"({{"currencies":[[0,[{},null]],[1,[{},null]],[2,[30,30]]]}})", coins, gems));
  WriteSave(options, "TesselMetaPlayerProfileDataObject",
            R"({"PlayerLevel":8,"Trophies":17,"Stars":90,"UnlockedGameModes":{"Duels":0,"DailyQuests":0}})");
  WriteSave(options, "TesselMetaTrophyRoadDataObject",
            R"({"MaxTrophiesReached":17,"ClaimedRewards":{"1":0,"2":0,"3":0}})");
  WriteSave(options, "TesselMetaInventoryDataObject", R"({"initialized":true,
      "itemLevels":{"Item1":3,"Item2":8,"SkillItem1":2,"SkillItem2":1,"LureItem1":3,"LureItem6":8},
      "shardCounts":{"Shard1":400,"Shard2":400,"SkillShard1":50,"SkillShard2":3,"LureShard1":90},
      "newItems":["SkillItem2"],"perkItemStats":{"Item2":[[1,105.5],[2,105.5]]},
      "equippedItem1":"Item2","equippedSkillItem1":"SkillItem1","equippedLureItem1":"LureItem1"})");
  WriteSave(options, "TesselFishingGameDataObject", R"({"BridgePayments":[[1,25],[2,100]],"OpenBridges":[1],
      "FishInBag":[{"FishId":6,"Weight":0.5}],"RecordFish":[{"FishId":6,"Weight":0.8}],
      "SinglePlayerFishCount":40,"DuelFishCount":9,"DuelCount":3,
      "PlayerIslandId":1,"PlayerCoordinateX":-5.4,"PlayerCoordinateZ":-20})");
  WriteSave(options, "TesselMetaTimedChestDataObject",
            fmt::format(R"({{"claimedRiggedChestBookmark":99,"timedChests":{{"2":{}}}}})", kSlowChest));
  return options;
}

// With no room for another chest, of which the game warns before a match.
Playtest::Options RichVeteran() {
  const Playtest::Options options = Veteran(60'000, 900);
  WriteSave(options, "TesselMetaTimedChestDataObject",
            fmt::format(R"({{"timedChests":{{"1":{0},"2":{0},"3":{0},"4":{0}}}}})", kSlowChest));
  return options;
}

// The game is launched again some hours after the bot has played that long.
Playtest::Options AfterPlaying(Playtest::Options options, int minutes) {
  InOwnProcess([&] {
    Playtest::Launch(options);
    Playtest::Run(fmt::format("start; bot play {}", minutes));
  });
  options.utc = "2030-05-01T12:00:00Z";
  return options;
}

std::vector<std::string> SaveKeys(const Playtest::Options& options) {
  std::vector<std::string> keys = Files::ListTree(options.dataDirectory);
  std::erase_if(keys, [](const std::string& file) {
    return !file.starts_with("Tessel") || file.find('.') != std::string::npos;
  });
  return keys;
}

class HardshipOfAMonkey : public testing::TestWithParam<int> {};

// The monkey gets the phone in bouts, and the bot must be able to go on after each. The bot also takes it to
// where random taps seldom get: to a fish on the line, and into duels.
TEST_P(HardshipOfAMonkey, LeavesAGameThatGoesOn) {
  const int seed = GetParam();
  Playtest::Options options = seed % 2 == 0   ? NewInstall()
                              : seed % 4 == 1 ? RichVeteran()
                                              : AfterPlaying(AfterTutorial(), 30);
  options.seed = seed;
  Playtest::Launch(options);
  Playtest::Run("start");
  for (int bout = 0; bout < Amount(3, 40); ++bout) {
    if (bout % 3 == 1 && !IsLearning()) GetIntoADuel();
    if (!IsLearning()) Bot().Play(Random::Range(0.0f, 0.3f));
    Playtest::Run(fmt::format("monkey {}", Amount(100, 250)));
    TakeAStep();
  }
}

INSTANTIATE_TEST_SUITE_P(Seed, HardshipOfAMonkey, testing::Range(1, Amount(3, 21)));

class HardshipOfAMonkeyFirst : public testing::TestWithParam<int> {};

// A new install goes to the monkey before the player has seen anything, the terms and the loading included,
// and the player takes the tutorial up from wherever the monkey left it. A soaking seed that fails here fails
// the same way in the playtest, run on a new data directory with that seed:
//     monkey 5000; bot tutorial; bot play 2
TEST_P(HardshipOfAMonkeyFirst, LeavesATutorialThatCanBeFinished) {
  Playtest::Options options = NewInstall();
  options.seed = GetParam();
  Playtest::Launch(options);
  Playtest::Run(fmt::format("monkey {}; bot tutorial; bot play 2", Amount(300, 5000)));
  EXPECT_TRUE(TutorialManager::Instance()->IsTutorialCompleted());
}

INSTANTIATE_TEST_SUITE_P(Seed, HardshipOfAMonkeyFirst, testing::Range(1, Amount(2, 51)));

// Plays for a while, and is then killed in the middle of whatever comes next: every fourth time, start-up.
[[noreturn]] void PlayUntilKilled(const Playtest::Options& options) {
  RandomSequence luck(options.seed);
  const auto killWithin = [&](int milliseconds) {
    std::thread([wait = std::chrono::microseconds(luck.Range(0, milliseconds * 1000))] {
      std::this_thread::sleep_for(wait);
      raise(SIGKILL);
    }).detach();
  };
  Guarded(nullptr, [&] {
    if (options.seed % 4 == 0) killWithin(500);
    Playtest::Launch(options);
    Playtest::Run("start");
    Bot bot;
    bot.Play(luck.Range(0.0f, 1.0f));
    if (Log::HasFaults()) return;
    killWithin(100);
    bot.Play(60);
  });
  std::_Exit(1);
}

class HardshipOfBeingKilled : public testing::TestWithParam<int> {};

TEST_P(HardshipOfBeingKilled, LeavesEverySaveReadable) {
  Playtest::Options options = GetParam() % 2 == 0 ? NewInstall() : Veteran(0, 0);
  for (int sitting = 0; sitting < Amount(3, 25); ++sitting) {
    options.seed = GetParam() * 101 + sitting;
    options.utc = (DateTime::Parse(options.utc).value() + TimeSpan::FromHours(3)).ToIso();
    const pid_t game = fork();
    if (game == 0) PlayUntilKilled(options);
    int status = 0;
    waitpid(game, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "sitting " << sitting << " failed";
    for (const std::string& key : SaveKeys(options))
      ASSERT_NO_THROW(Value::ParseJson(ReadSave(options, key))) << key;
  }
  Playtest::Launch(options);
  Playtest::Run("start");
  EXPECT_THAT(Files::ListTree(options.dataDirectory), testing::Each(testing::Not(testing::EndsWith(".bad"))));
  PlayOn();
}

INSTANTIATE_TEST_SUITE_P(Seed, HardshipOfBeingKilled, testing::Range(0, Amount(2, 8)));

// A copy of `value` in which `change` has replaced whatever it gives something for.
Value Rewritten(const Value& value, const std::function<std::optional<Value>(const Value&)>& change) {
  if (auto changed = change(value)) return *changed;
  if (!value.IsList() && !value.IsMap()) return value;
  Value copy = value.IsList() ? Value::List() : Value::Map();
  if (value.IsList()) {
    for (const Value& item : value.Items()) copy.Add(Rewritten(item, change));
  } else {
    for (const auto& [key, member] : value.Members()) copy.Set(key, Rewritten(member, change));
  }
  return copy;
}

struct Damage {
  const char* name;
  std::function<std::string(const std::string& json)> apply;
};

Damage NumbersBecome(const char* name, int whole, double real) {
  return {name, [=](const std::string& json) {
            return Rewritten(Value::ParseJson(json),
                             [&](const Value& value) -> std::optional<Value> {
                               if (!value.IsNumber()) return std::nullopt;
                               return value.GetKind() == Value::Kind::Integer ? Value(whole) : Value(real);
                             })
                .ToJson();
          }};
}

const std::vector<Damage> kDamages = {
    {"Cut", [](const std::string& json) { return json.substr(0, json.size() / 2); }},
    {"Emptied", [](const std::string&) { return ""; }},
    {"Garbage", [](const std::string&) { return "\x89\x01 not a save \xFF"; }},
    {"NullLists",
     [](const std::string& json) {
       return Rewritten(
                  Value::ParseJson(json),
                  [](const Value& value) { return value.IsList() ? std::optional(Value()) : std::nullopt; })
           .ToJson();
     }},
    NumbersBecome("UnknownIds", 777, 777),
    NumbersBecome("HugeNumbers", std::numeric_limits<int>::max(), 3e38),
    NumbersBecome("NegativeNumbers", std::numeric_limits<int>::min(), -3e38),
    {"FractionsNotNumbers",
     [](const std::string& json) {
       return Rewritten(Value::ParseJson(json),
                        [](const Value& value) -> std::optional<Value> {
                          if (value.GetKind() != Value::Kind::Real) return std::nullopt;
                          return Value(std::numeric_limits<double>::quiet_NaN());
                        })
           .ToJson();
     }},
    // One wrong figure often makes a whole record be refused, and so hides what the others would do.
    {"SomeNumbers",
     [](const std::string& json) {
       static RandomSequence luck;
       static const std::vector<int> kOdd = {0, -1, 777, std::numeric_limits<int>::max(),
                                             std::numeric_limits<int>::min()};
       return Rewritten(Value::ParseJson(json),
                        [](const Value& value) -> std::optional<Value> {
                          if (!value.IsNumber() || luck.Range(0, 3) > 0) return std::nullopt;
                          return Value(kOdd.at(luck.Range(0, Count(kOdd))));
                        })
           .ToJson();
     }},
};

class HardshipOfADamagedSave : public testing::TestWithParam<int> {};

TEST_P(HardshipOfADamagedSave, StillGivesAGameThatPlays) {
  const Playtest::Options played = AfterPlaying(Veteran(0, 0), Amount(0, 10));
  const std::vector<std::string> keys = SaveKeys(played);
  // The short form damages half of the files at a time, and the long form each by itself.
  const int rounds = Amount(2, Count(keys));
  for (int round = 0; round < rounds && !HasFailure(); ++round) {
    Playtest::Options options = played;
    options.dataDirectory = Playtest::MakeTemporaryDirectory();
    std::filesystem::copy(played.dataDirectory, options.dataDirectory);
    std::string damaged;
    for (int i = round; i < Count(keys); i += rounds) {
      WriteSave(options, keys.at(i), kDamages.at(GetParam()).apply(ReadSave(played, keys.at(i))));
      damaged += " " + keys.at(i);
    }
    SCOPED_TRACE(damaged);
    InOwnProcess([&] {
      Log::SetPrintedLevel(LogLevel::Fault);
      Playtest::Launch(options);
      Playtest::Run(fmt::format("start; monkey {}", Amount(20, 150)));
      PlayOn();
    });
  }
}

INSTANTIATE_TEST_SUITE_P(, HardshipOfADamagedSave, testing::Range(0, Count(kDamages)),
                         [](const auto& test) { return kDamages.at(test.param).name; });

}  // namespace
}  // namespace Pelorix
