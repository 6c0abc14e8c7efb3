/*
 * Checks the analytics events that play, purchases, quests and matches put into the studio and
 * Firebase journals, and how a journal makes room when it is full. ShapesOf reduces records to
 * their keys and value types, so that many events can be compared whatever their values, while
 * Sent gives them as text for checks on content and order. The tests play through a bot or raise
 * the managers' signals directly. The last cause text given to a signal, such as "b", comes back
 * as FromId, which picks out the records of one step.
 */
#include <filesystem>

#include "duels/playsequence/integration_manager.h"
#include "duels/playsequence/match_data.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "framework/tutorial/tutorial_manager.h"
#include "gamedata/running_game.h"
#include "menus/shop/iap_manager.h"
#include "playtest/bot/bot.h"
#include "progression/chests/timed_chest_manager.h"
#include "progression/quests/daily_quest_manager.h"
#include "progression/trophyroad/trophy_road_manager.h"
#include "services/analytics/analytics_back_ends.h"
#include "support/journals.h"

namespace Pelorix {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Keys in order, marked by type: # an int, ~ a float, $ a text.
constexpr const char* kBaseData =
    "SessionNumber# TotalPlayTimeInGameInSeconds# From$ FromId$ AFPS# NewUser# IsDebug# Retained$ ";

// Follows the order in which Members gives the keys, so a changed order is a changed shape. An Id
// of "x" and a Current of 2 become "Id$ Current# ", with the space at the end. A kind other than
// text, integer or real is marked "?", which no expected shape in these tests contains.
std::string ShapeOf(const Value& values) {
  std::string shape;
  for (const auto& [key, value] : values.Members()) {
    const Value::Kind kind = value.GetKind();
    shape += key + (value.IsText()                 ? "$ "
                    : kind == Value::Kind::Integer ? "# "
                    : kind == Value::Kind::Real    ? "~ "
                                                   : "? ");
  }
  return shape;
}

// The different shapes in which an event went out; with `fromId`, only for that cause.
std::set<std::string> ShapesOf(const std::string& event, const std::string& fromId = "") {
  // Being a set, it holds one entry for a hundred records of the same form; a second entry means
  // that the event went out in two forms.
  std::set<std::string> shapes;
  for (const Value& record : StudioBackEnd::kJournal.Read()) {
    const Value& values = record.At("values");
    if (record.At("event").AsText() != event) continue;
    // With an empty `fromId` the cause is not looked at, and every record of the event counts.
    if (fromId.empty() || values.At("FromId").AsText() == fromId) shapes.insert(ShapeOf(values));
  }
  return shapes;
}

// Asks for exactly one shape, so an event that never went out fails as well as one with two forms.
// The space between is added here: `keys` must come without one at its end, whereas kBaseData ends
// in one, as the result of ShapeOf does.
auto IsShaped(const std::string& keys) { return ElementsAre(keys + " " + kBaseData); }

std::vector<std::string> Sent(const std::set<std::string>& names) {
  return EventsNamed(StudioBackEnd::kJournal, names);
}

// Looks at the directory itself and not below it. A directory that does not exist makes the
// iterator throw.
bool HasJournals(const std::string& directory) {
  return std::ranges::any_of(std::filesystem::directory_iterator(directory),
                             [](const auto& file) { return file.path().extension() == ".jsonl"; });
}

// The purchase comes before the bot plays, and the caller relies on it: the loading states and
// this purchase make up the first records it compares.
void PlayTheFirstDay(const Playtest::Options& options) {
  Playtest::Launch(options);
  Playtest::Wait(10);
  // Has to stand ahead of `start`, after which journals may exist.
  EXPECT_FALSE(HasJournals(options.dataDirectory)) << "before the terms are agreed";
  Playtest::Run("start; wait 1; tap CoinsSlot/Coins; wait 1; tap coinpack1/Card/Buy; wait 3");
  Playtest::Run("tap Unwrap; wait 1; tap Claim; wait 5; tap HomeTab; wait 1");
  Bot bot;
  Playtest::Until(
      "a sale and a duel",
      [&] {
        bot.TakeTurn();
        // A lost duel counts as much as a won one, so the wait does not depend on how well the bot
        // plays.
        return bot.Tally("bags sold") > 0 && bot.Tally("duels won") + bot.Tally("duels lost") > 0;
      },
      3600);
  Playtest::Wait(5);
}

TEST(MetaEvents, TellOfAFirstDayAndTheNextMorning) {
  Playtest::Options options = NewInstall();
  WriteSave(options, TutorialManager::TESSEL_SAVE_FILE_NAME, R"({"TutorialStage":29})");
  // The first day ends with its process, which makes the next morning a real second launch on the
  // same data. The sessions checked below therefore read Start, End, Start.
  InOwnProcess([&] { PlayTheFirstDay(options); });
  options.utc = "2030-05-02T10:00:00Z";
  StartGame(options);

  const std::pair<const char*, const char*> catalogue[] = {
      {"MetaState",
       "InventoryItems$ InventoryShards$ Currencies$ Progression$ Retention$ Progressions$ Profile$"},
      {"GameLoadingStatusChanged", "StateLoaded$ TimeToLoad~ Delta~"},
      {"CurrencyChanged", "Current# Change# Type$ MaxValue#"},
      {"InventoryItemChanged", "Current# Change# Id$ ItemType$"},
      {"InventoryShardChanged", "Current# Change# Id$"},
      {"RewardGained", "RewardID$ Payload$"},
      {"PlayerProfileChanged", "Id$ Current# Change#"},
      {"PlayerProgressionChanged", "Id$ Current# Change#"},
      {"IapPurchaseStarted", "Id$ CurrencyUsed$ PriceX100# Payload$ RemoteEnvironment$ PurchaseID#"},
      {"IapPurchaseEnded", "Id$ CurrencyUsed$ Success# FailureReason$ FailureInfo$ PurchaseID#"},
      {"LeagueUpdated",
       "PlayerScore# PlayerScoreChange# PlayerRankInLeague# PlayerRankInLeagueChange# League$"},
      {"TrophyRoadUpdated", "CurrentTrophies# ChangeAmount# MaximumTrophies#"},
      {"TrophyRoadRewardClaimable", "TrophyRoadStep# RewardTrophyCount# RewardId$"},
      {"TrophyRoadRewardClaimed", "TrophyRoadStep# RewardTrophyCount# RewardId$"},
      {"BridgeOpened", "Id#"},
  };
  // One shape is allowed over both days together, so a value that is an integer in one record and
  // a real in another fails here.
  for (const auto& [event, keys] : catalogue) EXPECT_THAT(ShapesOf(event), IsShaped(keys)) << event;
  // The keys of MatchResult depend on the mode: those of a duel begin with MatchId, those of a
  // solo match do not. One fitting solo shape is enough, while all duel shapes must fit.
  EXPECT_THAT(ShapesOf("MatchResult", "Solo"),
              Contains(testing::StartsWith("P1Won# P1Score# P2Score# P1Items$ ")));
  EXPECT_THAT(ShapesOf("MatchResult", "Duel"),
              Each(testing::StartsWith("MatchId# P1Won# P1Score# P2Score# P1Items$ ")));
  // Each also holds for an empty set, so it takes this line to show that a duel was reported at
  // all.
  EXPECT_THAT(ShapesOf("MatchResult", "Duel"), Not(IsEmpty()));
  EXPECT_THAT(Sent({"CurrencyChanged"}),
              Contains(AllOf(HasSubstr(R"("Type":"Coin")"), HasSubstr("SoldFish"))));

  std::vector<std::string> opening = Sent(
      {"FirstOpen", "SessionStart", "GameLoadingStatusChanged", "IapPurchaseStarted", "IapPurchaseEnded"});
  // Only the first eight records are compared. If there were fewer, resize would fill up with
  // empty strings, which none of the matchers below accepts.
  opening.resize(8);
  EXPECT_THAT(opening,
              ElementsAre(HasSubstr("FirstOpen"), HasSubstr("SessionStart"), HasSubstr(R"("PreSplash")"),
                          HasSubstr(R"("Splash")"), HasSubstr(R"("NextScene")"), HasSubstr(R"("Done")"),
                          HasSubstr(R"({"Id":"coinpack1","CurrencyUsed":"Gem","PriceX100":)"),
                          HasSubstr(R"({"Id":"coinpack1","CurrencyUsed":"Gem","Success":1,)")));
  EXPECT_THAT(Sent({"SessionStart", "SessionEnd"}),
              ElementsAre(HasSubstr("Start"), HasSubstr("End"), HasSubstr("Start")));
  // The last snapshot belongs to the second launch, one day after the install: days 0 and 1 have
  // been played, so D1 stands at 1 and the later days at 0.
  EXPECT_THAT(Sent({"MetaState"}).back(),
              AllOf(HasSubstr(R"("Progression":"","Retention":"0;1")"), HasSubstr(R"("SessionNumber":2,)"),
                    HasSubstr(R"("Retained":"D1,1;D2,0;D3,0;D7,0;D14,0;D30,0;")")));
  // StateLoaded is part of the shape the studio gets, but must be missing from Firebase's copy of
  // the same event.
  EXPECT_THAT(EventsNamed(FirebaseBackEnd::kJournal, {"GameLoadingStatusChanged"}),
              Each(Not(HasSubstr("StateLoaded"))));
}

TEST(MetaEvents, BeginWithTheUserPropertiesAndASnapshotEachMinute) {
  StartGame(AfterTutorial());
  std::vector<std::string> properties;
  for (const Value& record : FirebaseBackEnd::kJournal.Read()) {
    // Events and user properties share this journal. Find gives null for a record without the key,
    // and those are passed over.
    if (const Value* name = record.Find("property")) properties.push_back(name->AsText());
  }
  EXPECT_THAT(properties, ElementsAre("CountryCode", "InstallVersion", "InstallVersionBundleCode",
                                      "InstallDateUTC", "IsNewUser"));
  // With game time at a standstill the snapshots must keep coming. The wait of 125 seconds holds
  // two full minutes, and the three expected records take in everything since the launch.
  GameTime::SetScale(0);
  Playtest::Wait(125);
  EXPECT_THAT(Sent({"MetaState"}),
              AllOf(SizeIs(3), Each(HasSubstr(R"("From":"Timer","FromId":"60 seconds")"))));
}

TEST(MetaEvents, LeaveOutWhatChangesNothingAndQuestsThatAreLocked) {
  StartGame(AfterTutorial());
  // Counts records of all names, so an unexpected event of any kind shows up in the comparison
  // below.
  const size_t before = StudioBackEnd::kJournal.Read().size();
  // Called once while daily quests are locked and once after they are unlocked; only the second
  // call may leave a record.
  const auto finishQuest = [] {
    const DailyQuest quest = DailyQuestManager::Instance()->GetDailyQuests().at(0).quest;
    DailyQuestManager::OnDailyQuestStatusChanged.Raise(quest, DailyQuestRewardStatus::Claimable, "a", "b");
  };
  // Amounts of zero, a refresh and the stage that is already set change nothing, so the journal
  // must not grow.
  Wallet().ChangeCurrencyAmount(CurrencyIds::Coin, 0, "a", "b");
  Inventory().GiveShards(ShardIds::Shard1, 0, "a", "b");
  Profile().RefreshTrophies();
  TutorialManager::Instance()->SetTutorialStage(CurrentTutorialStage());
  finishQuest();
  EXPECT_THAT(StudioBackEnd::kJournal.Read(), SizeIs(before));

  DailyQuestManager::OnBigRewardClaimed.Raise("a", "b");
  DailyQuestManager::OnDailyQuestsReset.Raise("a", "b");
  EXPECT_THAT(ShapesOf("DailyQuestBigRewardUpdated", "b"), IsShaped("Status$"));
  EXPECT_THAT(Sent({"DailyQuestBigRewardUpdated"}), ElementsAre(HasSubstr(R"("Status":"Claimed")")));
  // This event has no keys of its own. IsShaped would put a space in front of the base data, so
  // the shape is compared directly.
  EXPECT_THAT(ShapesOf("DailyQuestsReset", "b"), ElementsAre(kBaseData));
  TutorialManager::Instance()->SetTutorialStage(TutorialStepIds::Step30, "a", "b");
  EXPECT_THAT(ShapesOf("TutorialStepUpdated", "b"), IsShaped("CurrentStep$ PreviousStep$"));
  EXPECT_THAT(Sent({"TutorialStepUpdated"}),
              ElementsAre(HasSubstr(R"({"CurrentStep":"Step30","PreviousStep":"Step29",)")));

  Profile().UnlockGameMode(UnlockableGameModes::DailyQuests);
  finishQuest();
  EXPECT_THAT(ShapesOf("DailyQuestUpdated"), IsShaped("QuestID$ Status$ ProgressionId$"));
  // The studio's copy carries ProgressionId, as the shape above shows; Firebase's leaves it out.
  EXPECT_THAT(EventsNamed(FirebaseBackEnd::kJournal, {"DailyQuestUpdated"}),
              ElementsAre(Not(HasSubstr("ProgressionId"))));
}

TEST(MetaEvents, NameAChestsPacksAFailureAndAnUnknownStep) {
  StartGame(AfterTutorial());
  // The different numbers show which argument lands under which key: 1 is the slot, 2 the chest, 3
  // the gems, 4 the time left and 5 the open slots. Pack ids are joined with ";", and an empty
  // list gives an empty text, not a missing key.
  TimedChestManager::OnTimedChestStatusUpdated.Raise(
      "Waiting", 1, 2, {ShardPackIds::FreePack1, ShardPackIds::RiggedPack1}, 3, 4, 5, "a", "b");
  TimedChestManager::OnTimedChestStatusUpdated.Raise("Waiting", 1, 2, {}, 3, 4, 5, "a", "b");
  EXPECT_THAT(Sent({"TimedChestStateChanged"}),
              ElementsAre(HasSubstr(R"({"Status":"Waiting","SlotId":1,"ChestNumber":2,)"
                                    R"("RewardId":"FreePack1;RiggedPack1","GemsPayed":3,)"
                                    R"("TimeLeftInSeconds":4,"SlotsOpen":5,)"),
                          HasSubstr(R"("RewardId":"",)")));

  // The arguments do not follow the order of the keys: "why" goes out as FailureInfo, and "code",
  // which comes after it, as FailureReason.
  IapManager::OnInAppPurchaseFailed.Raise(IapManager::Instance()->GetPurchase("coinpack1"), "why", "code",
                                          "a", "b");
  EXPECT_THAT(Sent({"IapPurchaseEnded"}),
              ElementsAre(HasSubstr(R"("Success":0,"FailureReason":"code","FailureInfo":"why")")));

  Profile().ChangeTrophyAmount(2, "a", "b");
  // A step with the id 9999 is still reported, with an empty RewardId and a RewardTrophyCount of
  // 2, which matches the trophies just added.
  TrophyRoadManager::OnTrophyRoadRewardClaimed.Raise(9999, "a", "b");
  EXPECT_THAT(Sent({"TrophyRoadRewardClaimed"}),
              ElementsAre(HasSubstr(R"("RewardTrophyCount":2,"RewardId":"",)")));
}

TEST(MetaEvents, DescribeAMatchAndARound) {
  StartGame(AfterTutorial());
  // MatchData is static, so a match can be described without being played. Only the first item and
  // powerup of player one are set: the second places go out as None, with -1 for their use,
  // against 1 for the powerup marked as used.
  MatchData::playerItem1 = ItemIds::Item1;
  MatchData::p1Powerup1 = ItemIds::SkillItem1;
  MatchData::p1Powerup1Used = MatchData::kPowerupUsed;
  IntegrationManager::OnMatchEnd.Raise("Game", "1P");
  IntegrationManager::Instance()->EndRound("Game", "1P");

  EXPECT_THAT(
      ShapesOf("MatchResult"),
      IsShaped("P1Score# AIP1On# AIP1Difficulty# AIP1ModelId$ P1Items$ P2Score# AIP2# AIP2Difficulty# "
               "AIP2ModelId$ P2Items$ P1Won# Forfeit# TimeInMatch# P1ItemNames$ P2ItemNames$ StageId# "
               "StageName$ MatchId# P1PowerUpNames$ P1PowersUsed$ P2PowersUsed$"));
  EXPECT_THAT(Sent({"MatchResult"}).at(0),
              AllOf(HasSubstr(R"("P1Items":"Item1;None")"),
                    HasSubstr(R"("P1PowersUsed":"SkillItem1,1;None,-1","P2PowersUsed":"-1,-1")")));
  EXPECT_THAT(ShapesOf("RoundEnd"),
              IsShaped("P1Scored# P1Score# P1Items$ P1ItemNames$ P2Items$ P2ItemNames$ P2Score# AIP2ModelId$ "
                       "AIP2Difficulty# StageId# StageName$ MatchId#"));
}

// A full journal makes way for the next lines whatever lies at the name of the one before, and follows no
// link.
TEST(EventJournals, AFullOneMakesWayWhateverIsAtTheNameOfTheOneBefore) {
  StartGame(AfterTutorial());
  const std::string outside = Playtest::MakeTemporaryDirectory();
  Files::Write(outside + "/Kept", "outside");
  const EventJournal journal("test-events.jsonl");
  const std::string path = Application::DataDirectory() + "/test-events.jsonl";
  for (const std::string before : {"a directory", "a link", "a file"}) {
    SCOPED_TRACE(before);
    // Exactly kLargestFileBytes already counts as full, so the next Append has to move this file
    // to ".old" before it writes.
    Files::Write(path, std::string(EventJournal::kLargestFileBytes, '\n'));
    // Clears what the round before left. For a link, remove_all takes away the link and not what
    // it points to.
    std::filesystem::remove_all(path + ".old");
    if (before == "a directory") {
      // The directory has something in it, so it can be neither replaced by a plain rename nor
      // removed as an empty one.
      std::filesystem::create_directories(path + ".old/inside");
    } else if (before == "a link") {
      std::filesystem::create_directory_symlink(outside, path + ".old");
    } else {
      Files::Write(path + ".old", "older");
    }
    journal.Append(Value::ParseJson(R"({"event":"Next","values":{}})"));
    EXPECT_THAT(EventsNamed(journal, {"Next"}), ElementsAre("Next {}"));
    // symlink_status judges the name itself and does not follow it, so a link that leads to a
    // regular file would fail here.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path + ".old")));
  }
  // Clearing the way may remove the link, but nothing in the directory behind it.
  EXPECT_EQ(Files::Read(outside + "/Kept"), "outside");
}

}  // namespace
}  // namespace Pelorix
