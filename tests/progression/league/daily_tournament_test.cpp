/*
 * Plays the daily tournament through whole launches of the game: a fish is caught, the clock is
 * moved past the end, and then the result popup, the wallet and the next tournament are checked.
 * Where a restart matters, each launch runs in a process of its own and the same options go to the
 * next one, so the state passes between them through the save. Some tests write that save by hand,
 * to fix the table and its times before the game loads it. A skip of the clock is followed by a
 * wait or a script, in which the game can take note of the end.
 */
#include <fmt/core.h>

#include "duels/screens/reward_popup.h"
#include "engine/core/format.h"
#include "engine/platform/clock.h"
#include "engine/platform/files.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_inspector.h"
#include "fishing/config/fish_config_scriptable.h"
#include "framework/savegame/saved_figures.h"
#include "gamedata/rewards/reward_config_scriptable.h"
#include "gamedata/running_game.h"
#include "progression/league/daily_league_end_popup.h"
#include "progression/league/daily_league_manager.h"
#include "progression/league/league_config_scriptable.h"
#include "progression/league/league_manager.h"
#include "progression/league/league_quest_item.h"
#include "support/world_fixture.h"

namespace Pelorix {
namespace {

// A tournament of 1440 minutes lasts exactly this long, so one second more lands just past its
// end.
constexpr int kDaySeconds = 24 * 3600;

DailyLeagueManager& Tournament() { return *DailyLeagueManager::Instance(); }
const DailyLeagueDataObject& Data() { return Tournament().LeagueDataObject(); }
int Coins() { return *Wallet().GetCurrencyAmount(CurrencyIds::Coin); }
bool ShowsResult() { return bool(Scenes::Find<DailyLeagueEndPopup>(true)); }

void CatchTournamentFish(float weight) {
  // The weight has to be on the first fish's record before the score is worked out from the
  // records.
  World::State()->SetDailyTournamentFish(World::State()->GetDailyTournamentFish(0)->FishId, weight, 0);
  World::State()->UpdatePlayerDailyTournamentScore();
}

// The world's panel has no room for the names, and keeps each fish's name beside its icon unseen.
void ExpectFourUncaughtFishOnThePanel() {
  std::vector<std::string> shown;
  for (const Ref<LeagueQuestItem>& item : Scenes::FindAll<LeagueQuestItem>()) {
    shown.push_back(item->Owner().Find("Species")->Get<Text>()->GetText());
  }
  // An empty list of records would pass the loop below without a single check.
  ASSERT_EQ(Count(World::State()->GetDailyTournamentRecordFish()), 4);
  for (const auto& fish : World::State()->GetDailyTournamentRecordFish()) {
    EXPECT_EQ(fish->Weight, 0);
    // The names come from the records of now, so a panel that still shows the last tournament's
    // fish fails here.
    EXPECT_NE(std::ranges::find(shown, World::State()->GetFishConfig(fish->FishId)->GetName()), shown.end());
  }
  EXPECT_TRUE(UiInspector::ShowsText("0"));
}

TEST(DailyTournament, EndsPaysOnceAndStartsAgainWithNewFish) {
  Playtest::Options options = AfterTutorial();
  // A function rather than a number, because the reward can only be looked up inside a process
  // where the game runs.
  const auto firstPrize = [] { return Tournament().GetDailyLeagueReward(1)->coins; };
  InOwnProcess([&] {
    World::Enter(options);
    ExpectFourUncaughtFishOnThePanel();
    CatchTournamentFish(5000);
    const int score = Tournament().GetPlayerScore();
    EXPECT_EQ(Data().PlayerStats.placement, 1);
    Playtest::Step();
    EXPECT_TRUE(UiInspector::ShowsText(ToText(score)));

    Playtest::Skip(kDaySeconds + 1);
    Playtest::Wait(1);
    // Caught after the end, and heavier than the first: the score must stay the one that the
    // tournament closed with.
    CatchTournamentFish(9000);
    EXPECT_EQ(Tournament().GetPlayerScore(), score);
    Playtest::Run("tap OpenMenu; until text Your place: 1");
  });
  // The result stands as it was, after a year and with the clock set back into the tournament.
  for (const char* utc : {"2031-05-01T09:00:00Z", "2030-05-01T12:00:00Z"}) {
    // The loop leaves the second of these times in the options, so the claim and the relaunch
    // further down also happen with the clock three hours into the old tournament.
    options.utc = utc;
    InOwnProcess([&] {
      World::Enter(options);
      Playtest::Run("until text Your place: 1");
      EXPECT_EQ(Data().PlayerStats.placement, 1);
      // Seeing the result pays nothing; the prize waits for the claim.
      EXPECT_EQ(Coins(), 0);
    });
  }
  InOwnProcess([&] {
    World::Enter(options);
    // Located once, before the first tap, since the button may be gone by the second. Both taps
    // hit the same spot, and the wallet must still hold a single prize.
    const Vec2 claim = UiInspector::Locate("Claim").value();
    Playtest::Tap(claim);
    Playtest::Tap(claim);
    Playtest::Until("the popup's end", [] { return !ShowsResult(); });
    EXPECT_EQ(Coins(), firstPrize());
    // The claim is also what starts the next tournament, with no score and with fish that nobody
    // has caught yet.
    EXPECT_TRUE(Data().Active);
    EXPECT_EQ(Tournament().GetPlayerScore(), 0);
    ExpectFourUncaughtFishOnThePanel();
  });
  // One more launch shows that the payment and the end of the popup reached the save.
  InOwnProcess([&] {
    World::Enter(options);
    EXPECT_FALSE(ShowsResult());
    EXPECT_EQ(Coins(), firstPrize());
  });
}

// A phone whose date was far ahead for one launch.
TEST(DailyTournament, AClockThatWasAheadHoldsItBackForOneTournamentAtMost) {
  Playtest::Options options = AfterTutorial();
  options.utc = "9999-12-31T00:00:00Z";
  // Nothing is played here; the launch alone leaves a save stamped with the far date.
  InOwnProcess([&] { World::Enter(options); });
  options.utc = "2030-05-02T09:00:00Z";
  InOwnProcess([&] {
    World::Enter(options);
    const TimeSpan length = TimeSpan::FromMinutes(Data().LeagueDurationInMinutes);
    // The time left must lie within the last minute of a full length, between 1439 and 1440
    // minutes for a day's tournament. That means it was begun again at the present clock, not kept
    // until the year 9999.
    EXPECT_LE(Tournament().GetLeagueTimeLeft(), length);
    EXPECT_GT(Tournament().GetLeagueTimeLeft(), length - TimeSpan::FromMinutes(1));
    Playtest::Skip(length.TotalSeconds() + 1);
    Playtest::Run("wait 1; tap TournamentShortcut; until text Time is up!");
    EXPECT_FALSE(Data().Active);
  });
}

// However long the game stays closed after the tournament's end, it ends on the rounds that fell before it,
// as it does for a player who comes back just before the end and sees it end.
TEST(DailyTournament, OneThatEndedWhileTheGameWasClosedEndsOnTheRoundsOfItsOwnTime) {
  // Begun at the tests' usual start; the opponents have 100, 90 and so on down to 20.
  const auto tournament = [] {
    const Playtest::Options options = AfterTutorial();
    std::string rows = R"({"name":"Finn","score":60})";
    // Nine rivals, which make ten rows with the player's. Finn's 60 ties with one of them, behind
    // 100, 90, 80 and 70, so he starts 5th or 6th, where a few points of a rival can move him.
    for (int score = 100; score >= 20; score -= 10)
      rows += fmt::format(R"(,{{"name":"Rival","score":{},"isPlayer":false}})", score);
    // The last check equals the start, so the opponents' rounds are all still to be played when
    // the game loads this.
    WriteSave(options, DailyLeagueManager::TESSEL_SAVE_FILE_NAME,
              fmt::format(R"({{"Active":true,"PlayerStats":{{"name":"Finn","score":60}},"Participants":[{}],)"
                          R"("LeagueStartTime":"{}","LeagueLastCheckTime":"{}"}})",
                          rows, options.utc, options.utc));
    return options;
  };
  const std::string places = Playtest::MakeTemporaryDirectory();
  const auto placeAfter = [&](const char* utc, int secondsPlayed) {
    // Each call writes the save anew, so no measurement sees what an earlier one left. The clock
    // is changed only after that, which keeps the start in the save where it was.
    Playtest::Options options = tournament();
    options.utc = utc;
    InOwnProcess([&] {
      StartGame(options);
      Playtest::Skip(secondsPlayed);
      Playtest::Wait(2);
      EXPECT_FALSE(Data().Active);
      // The place has to leave the process by a file, named after the launch time so that the
      // calls do not overwrite each other.
      Files::Write(places + "/" + utc, std::to_string(Data().PlayerStats.placement));
    });
    return Files::Read(places + "/" + utc);
  };
  // The yardstick: launched a minute before the end and played for 60 seconds, which reaches the
  // end at 09:00.
  const std::string seenToItsEnd = placeAfter("2030-05-02T08:59:00Z", 60);
  // A minute after the end, a week after it, and several tournaments later.
  for (const char* utc : {"2030-05-02T09:01:00Z", "2030-05-09T09:00:00Z", "2030-07-20T15:30:00Z"})
    EXPECT_EQ(placeAfter(utc, 0), seenToItsEnd) << utc;
}

TEST(DailyTournament, KeepsTheNamesAndTheLengthOfASaveWithinBounds) {
  const std::string longest(kLongestSavedName, 'D');
  const auto saved = [&](const std::string& moreMembers) {
    const Playtest::Options options = AfterTutorial();
    std::string rows = R"({"name":"Finn","score":0})";
    for (int score = 100; score >= 20; score -= 10) {
      // One rival, the one on 50, gets a name of a million letters.
      const std::string name = score == 50 ? std::string(1'000'000, 'D') : "Rival";
      rows += fmt::format(R"(,{{"name":"{}","score":{},"isPlayer":false}})", name, score);
    }
    // The league's name is too long by the word added to it. Whatever is passed in moreMembers has
    // to bring its own leading comma.
    WriteSave(options, DailyLeagueManager::TESSEL_SAVE_FILE_NAME,
              fmt::format(R"({{"Active":true,"LeagueName":"{}","PlayerStats":{{"name":"Finn"}},)"
                          R"("Participants":[{}],"LeagueStartTime":"{}","LeagueLastCheckTime":"{}"{}}})",
                          longest + " Tournament", rows, options.utc, options.utc, moreMembers));
    return options;
  };
  InOwnProcess([&] {
    StartGame(saved(""));
    EXPECT_EQ(Data().LeagueName, longest);
    std::vector<std::string> names;
    for (const LeagueEntry& row : Data().Participants) names.push_back(row.name);
    // The long name must survive in its shortened form, and the next check allows no other length.
    EXPECT_THAT(names, testing::Contains(longest));
    EXPECT_THAT(names, testing::Each(testing::AnyOf("Rival", "Finn", longest)));
  });
  InOwnProcess([&] {
    StartGame(saved(R"(,"LeagueDurationInMinutes":2147483647)"));
    EXPECT_EQ(Data().LeagueDurationInMinutes, 1440);
    // The name from the save is gone too, so a duration out of bounds replaces the whole
    // tournament and not just the number.
    EXPECT_EQ(Data().LeagueName, "Daily Tournament");
  });
}

TEST(DailyTournament, ALastPlaceWinsNothingAndStillStartsTheNextOne) {
  // No fish is caught, so the player ends with no score, on the 10th and last place.
  World::Enter();
  Playtest::Skip(kDaySeconds + 1);
  Playtest::Run("wait 1; tap TournamentShortcut; until text Time is up!; wait 1");
  Playtest::Run("tap CloseMenu; until text Your place: 10; wait 1");
  EXPECT_FALSE(RewardPopup::ShowingRewards);
  // With nothing to claim the popup is closed by OK, and that too must begin the next tournament.
  Playtest::Run("tap OK; wait 1");
  EXPECT_TRUE(Data().Active);
  EXPECT_EQ(Coins(), 0);
}

TEST(DailyTournament, RestartsByItselfWhenSetTo) {
  World::Enter();
  Config<DailyLeagueConfigScriptable>()->startNewLeagueAutomatically = true;
  CatchTournamentFish(5000);
  Playtest::Skip(kDaySeconds + 1);
  Playtest::Wait(2);
  EXPECT_TRUE(Data().Active);
  // The reward of the ended tournament still waits while the new one already runs; the restart
  // must not drop it.
  EXPECT_TRUE(Data().PlayerReward);
  ExpectFourUncaughtFishOnThePanel();
}

TEST(DailyTournament, TheBotCollectsItsResultAndTheSeasons) {
  World::Enter();
  CatchTournamentFish(5000);
  Playtest::Skip(kDaySeconds + 1);
  Bot bot;
  // The skip ran out the season as well as the tournament, so the bot meets both results and must
  // get past them to catch fish of its own.
  bot.Play(2);
  EXPECT_EQ(bot.Tally("tournaments finished"), 1);
  EXPECT_EQ(bot.Tally("seasons finished"), 1);
  EXPECT_GT(bot.Tally("fish caught"), 0);
}

TEST(DailyTournament, EndsAndPaysOnceInEveryTimeZone) {
  World::Enter();
  Config<DailyLeagueConfigScriptable>()->startAtUTCMidnight = true;
  int ends = 0;
  DailyLeagueManager::leagueEndEvent.SubscribeForever([&] { ++ends; });
  int paid = 0;
  // The easternmost offset, the westernmost one and UTC itself. Each round ends a tournament that
  // was begun under the offset of the round before.
  for (const int zone : {14, -11, 0}) {
    SCOPED_TRACE(zone);
    CatchTournamentFish(5000);
    // The wallet is never emptied, so the expected sum grows by one first prize each round.
    paid += Tournament().GetDailyLeagueReward(1)->coins;
    ends = 0;
    Playtest::Skip(2 * kDaySeconds + 5 * 3600);
    // The offset changes after the skip but before the wait, so the end is noticed under the new
    // zone.
    Clock::SetUtcOffset(TimeSpan::FromHours(zone));
    // The season has ended too, and would put its own popup and prize in the way.
    Playtest::Wait(2);
    LeagueManager::Instance()->GetPromotion();
    Playtest::Run("tap OpenMenu; until text Your place: 1; wait 1; tap Claim");
    Playtest::Until("the popup's end", [] { return !ShowsResult(); });
    // The menu must be closed again, or the next round could not open it.
    Playtest::Run("wait 2; tap Frame/Close; wait 1");
    // The skip is 53 hours, more than two tournaments long, and still one end is told, also after
    // the claim has begun the next.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Coins(), paid);
    EXPECT_TRUE(Data().Active && !ShowsResult());
    EXPECT_GT(Tournament().GetLeagueTimeLeft(), TimeSpan());
  }
}

}  // namespace
}  // namespace Pelorix
