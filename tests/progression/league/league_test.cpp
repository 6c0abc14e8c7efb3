/*
 * Checks how a league season ends, pays, promotes and goes on while the game is closed. Most tests
 * write a save with a known table, then launch the game on it one or more times, each time at a
 * chosen clock and in a process of its own; launches that share options continue the same save.
 * What a launch finds out is compared inside it or left in a file for the test to read. The tests
 * on the running game's fixture instead change the configuration and draw a new season in place,
 * since a table already drawn would not show the change.
 */
#include <fmt/core.h>

#include <algorithm>

#include "engine/core/format.h"
#include "engine/platform/clock.h"
#include "engine/platform/files.h"
#include "engine/ui/ui_inspector.h"
#include "framework/popups/popup_manager.h"
#include "framework/savegame/saved_figures.h"
#include "gamedata/presentation/flag_wrapper_scriptable.h"
#include "gamedata/rewards/reward_config_scriptable.h"
#include "gamedata/running_game.h"
#include "progression/league/daily_league_manager.h"
#include "progression/league/entry_writer.h"
#include "progression/league/league_config_scriptable.h"
#include "progression/league/league_manager.h"
#include "progression/league/league_simple_view.h"
#include "progression/league/promotion_area.h"
#include "progression/reward_fixture.h"

namespace Pelorix {
namespace {

using testing::ElementsAre;

constexpr int kDaySeconds = 24 * 3600;
// Rivals start at 100 at most, so no season's rounds bring one near this and the player ends
// first.
constexpr int kUnbeatableScore = 1'000'000;

LeagueManager& Season() { return *LeagueManager::Instance(); }
const LeagueDataObject& Data() { return Season().GetLeagueData(); }
int Coins() { return *Wallet().GetCurrencyAmount(CurrencyIds::Coin); }
int CoinsOf(RewardIds reward) { return Registry().GetRewardConfig(reward)->coins; }
// Queued popups count too, so one that merely waits its turn is not missed.
bool HasPopup() { return PopupManager::Instance()->HasPopupsStackedOrQueued(); }

// A season that began at the tests' usual start. The opponents have 100, 90 and so on down to 20.
Playtest::Options WithSeason(int tier, int playerScore, const std::string& moreMembers = "",
                             std::string lastCheck = "") {
  // The same object serves as the player's statistics and as the first row of the table, so the
  // two agree. No placement is written; the game has to work it out from the scores.
  const std::string player = fmt::format(R"({{"name":"Finn","score":{}}})", playerScore);
  std::string rows = player;
  for (int score = 100; score >= 20; score -= 10)
    rows += fmt::format(R"(,{{"name":"Rival","score":{},"isPlayer":false}})", score);
  const Playtest::Options options = AfterTutorial();
  // The extra members come last, so one that repeats a member above takes its place; the tests of
  // damaged saves and of long league names rely on that. Each needs its own leading comma.
  WriteSave(
      options, LeagueManager::TESSEL_SAVE_FILE_NAME,
      fmt::format(R"({{"LeagueNames":["Pond","Bronze","Silver"],"PlayerLeague":{},"PlayerStats":{},)"
                  R"("Participants":[{}],"LeagueStartTime":"{}","LeagueLastCheckTime":"{}"{}}})",
                  tier, player, rows, options.utc, lastCheck.empty() ? options.utc : lastCheck, moreMembers));
  return options;
}

// The options are taken by value: the new clock holds for this launch alone and the caller's copy
// keeps the season's start. The wait lets the game catch up with the time away before play looks
// at anything.
void Sitting(Playtest::Options options, const char* utc, const std::function<void()>& play) {
  options.utc = utc;
  InOwnProcess([&] {
    StartGame(options);
    Playtest::Wait(2);
    play();
  });
}

TEST(League, ASeasonEndsByThePlacementAndPaysOnce) {
  // A tier is an index into the saved league names: 0 is Pond, 1 Bronze and 2 Silver. The reward
  // belongs to the league that the season was played in, not to the one the player moves to.
  struct Case {
    int tier, score, newTier;
    const char* text;
    RewardIds reward;
  };
  // The scores fall between those of the rivals, so no tie blurs the place: 85 is behind 100 and
  // 90 and comes 3rd, which promotes; 75 is 4th and 45 is 7th, which both stay; 35 is 8th and
  // drops. The last two cases are the ends of the ladder, where last place in the lowest league
  // and first in the highest change nothing.
  for (const Case& season : {
           Case{0, 85, 1, "promoted to the Bronze League", RewardIds::LeagueRewardFarm3},
           Case{1, 75, 1, "Season over", RewardIds::LeagueRewardBronze4},
           Case{1, 45, 1, "Season over", RewardIds::LeagueRewardBronze7},
           Case{1, 35, 0, "dropped to the Pond League", RewardIds::LeagueRewardBronze8},
           Case{0, 0, 0, "Season over", RewardIds::LeagueRewardFarm10},
           Case{2, 200, 2, "very best of the Silver League", RewardIds::LeagueRewardSilver1},
       }) {
    SCOPED_TRACE(EnumName(season.reward));
    const Playtest::Options options = WithSeason(season.tier, season.score);
    Sitting(options, "2030-05-01T09:00:00Z", [&] {
      Playtest::Run("tap LeagueTab; wait 1");
      // Launched at the very start, so a day's skip reaches the end.
      Playtest::Skip(kDaySeconds);
      Playtest::Wait(2);
      EXPECT_TRUE(UiInspector::ShowsText(season.text));
      EXPECT_EQ(Season().GetPlayerLeague(), season.newTier);
      // The next season has already begun, and the player enters it with no score.
      EXPECT_EQ(Season().GetPlayerScore(), 0);
      Playtest::Run("tap Continue; until text Claim");
      // The coins are there as soon as Claim shows, before it is tapped.
      EXPECT_EQ(Coins(), CoinsOf(season.reward));
    });
    // The game was closed with Claim untouched. Neither a second popup nor a second payment may
    // follow.
    Sitting(options, "2030-05-02T09:10:00Z", [&] {
      Playtest::Run("tap LeagueTab; wait 1");
      EXPECT_FALSE(HasPopup());
      EXPECT_EQ(Coins(), CoinsOf(season.reward));
    });
  }
}

TEST(League, AYearAwayEndsOneSeasonWhoseRewardWaitsOverRestartsAndAClockSetBack) {
  // The interval would never let a catch-up end.
  const Playtest::Options options =
      WithSeason(0, kUnbeatableScore, R"(,"LeagueScoreUpdateIntervalInMinutes":0)");
  // A year holds some 365 seasons of a day, but only the one that was being played leaves a
  // result.
  Sitting(options, "2031-05-01T09:00:00Z", [] { EXPECT_EQ(Count(Data().UncheckedPromotions), 1); });
  // Closed on the popup, unanswered.
  Sitting(options, "2031-05-01T10:00:00Z", [] { Playtest::Run("tap LeagueTab; until text Get reward"); });
  Sitting(options, "2030-05-01T09:00:00Z", [&] {
    ASSERT_TRUE(Data().PlayerReward);
    // Read before the popup is answered, since the reward is no longer kept afterwards.
    const int prize = Data().PlayerReward->coins;
    Playtest::Run("tap LeagueTab; wait 1; tap Continue; wait 1");
    EXPECT_GT(prize, 0);
    EXPECT_EQ(Coins(), prize);
  });
  // The clock set back began the season again then, and it still runs.
  Sitting(options, "2030-05-01T11:00:00Z", [] {
    Playtest::Run("tap LeagueTab; wait 1");
    EXPECT_FALSE(HasPopup());
    EXPECT_FALSE(Data().PlayerReward);
  });
}

// A phone whose date was far ahead for one launch.
TEST(League, AClockThatWasAheadHoldsTheSeasonBackForOneSeasonAtMost) {
  const Playtest::Options options = WithSeason(0, 0);
  // The old season's result is answered here, so the season left in the save is one that began in
  // the year 9999.
  Sitting(options, "9999-12-31T00:00:00Z",
          [] { Playtest::Run("tap LeagueTab; wait 1; tap Continue; wait 1"); });
  Sitting(options, "2030-05-02T09:00:00Z", [] {
    const TimeSpan season = TimeSpan::FromMinutes(Data().LeagueDurationInMinutes);
    // As the season was begun again at the clock of this launch, less than a minute of it may be
    // gone.
    EXPECT_LE(Season().GetLeagueTimeLeft(), season);
    EXPECT_GT(Season().GetLeagueTimeLeft(), season - TimeSpan::FromMinutes(1));
    Playtest::Run("tap LeagueTab; wait 1");
    EXPECT_FALSE(HasPopup());
    // The launch and the waits have used up a few seconds already, so a full season's length is
    // enough to pass the end.
    Playtest::Skip(season.TotalSeconds());
    Playtest::Wait(2);
    // A player without a score comes last in the lowest league, which neither promotes nor drops.
    EXPECT_TRUE(UiInspector::ShowsText("Season over"));
  });
}

TEST(League, TheOpponentsPlayOnWhileTheGameIsClosed) {
  const auto total = [] {
    int sum = 0;
    for (const LeagueEntry& row : Data().Participants) sum += row.score;
    return sum;
  };
  // The nine rivals' 100, 90 and so on down to 20 add up to 540, and the player adds nothing. The
  // first launch comes 1 hour and 59 minutes after the start and must find this sum untouched.
  constexpr int kStartTotal = 540;
  // Short of the first interval, and after many.
  Sitting(WithSeason(0, 0), "2030-05-01T10:59:00Z", [&] { EXPECT_EQ(total(), kStartTotal); });
  // 23 hours in, the season still runs, so the growth comes from rounds played and not from a
  // newly drawn table.
  Sitting(WithSeason(0, 0), "2030-05-02T08:00:00Z", [&] { EXPECT_GT(total(), kStartTotal); });
}

TEST(League, ACheckStampedBeforeTheSeasonBeganCatchesUpOnTheSeasonAlone) {
  const auto total = [] {
    int sum = 0;
    for (const LeagueEntry& row : Data().Participants) sum += row.score;
    return sum;
  };
  // Each sitting has a process of its own, so it leaves its total in a file.
  const std::string totals = Playtest::MakeTemporaryDirectory();
  // The stamp of the last check also names the file, which keeps the two results apart. The launch
  // itself is the same in both, 11 hours into the season.
  const auto totalAfter = [&](const std::string& lastCheck) {
    Sitting(WithSeason(0, 0, "", lastCheck), "2030-05-01T20:00:00Z",
            [&] { Files::Write(totals + "/" + lastCheck, std::to_string(total())); });
    return Files::Read(totals + "/" + lastCheck);
  };
  const std::string fromItsStart = totalAfter(AfterTutorial().utc);
  // Without this, two runs in which no round was played would also be equal and prove nothing.
  EXPECT_GT(std::stoi(fromItsStart), 540);
  // Counted from the year 1 there would be two thousand years of rounds to catch up on; only the
  // 11 hours since the start may count.
  EXPECT_EQ(totalAfter("0001-01-01T00:00:00Z"), fromItsStart);
}

// However long the game stays closed after the season's end, the season ends on the rounds that fell before
// it, as it does for a player who comes back just before the end and sees it end.
TEST(League, ASeasonThatEndedWhileTheGameWasClosedEndsOnTheRoundsOfItsOwnTime) {
  const std::string results = Playtest::MakeTemporaryDirectory();
  const auto resultAfter = [&](const char* utc, int secondsPlayed) {
    // Finn's 60 ties with a rival behind four others, so he starts 5th or 6th, and rounds too many
    // or too few can change what he is paid.
    Sitting(WithSeason(0, 60), utc, [&] {
      Playtest::Skip(secondsPlayed);
      Playtest::Wait(2);
      ASSERT_TRUE(Data().PlayerReward);
      // Also after several seasons' time, one result waits, not one for each.
      EXPECT_EQ(Count(Data().UncheckedPromotions), 1);
      // The reward stands for the place here, because the table and the score already belong to
      // the next season.
      Files::Write(results + "/" + utc, std::string(EnumName(Data().PlayerReward->id)));
    });
    return Files::Read(results + "/" + utc);
  };
  // The yardstick: 08:59 plus 60 seconds is the end at 09:00, with the game open all the while.
  const std::string seenToItsEnd = resultAfter("2030-05-02T08:59:00Z", 60);
  // A minute after the end, a week after it, and several seasons later.
  for (const char* utc : {"2030-05-02T09:01:00Z", "2030-05-09T09:00:00Z", "2030-07-20T15:30:00Z"})
    EXPECT_EQ(resultAfter(utc, 0), seenToItsEnd) << utc;
}

// Tied rows take turns in front as scores change, but the place that a season pays is the one that its table
// showed last, whether the season ends during play or while the game was closed.
TEST(League, APlayerTiedWithOthersIsPaidThePlaceThatTheTableShows) {
  const std::string shown = Playtest::MakeTemporaryDirectory() + "/shown";
  for (const bool closed : {false, true}) {
    SCOPED_TRACE(closed ? "ended while closed" : "ended during play");
    // Finn and a rival on 60, the season ending half a minute after the launch.
    const Playtest::Options options = WithSeason(0, 60);
    Sitting(options, "2030-05-02T08:59:30Z", [&] {
      // No rival gains points in the seconds that are left, so nothing but the handling of the tie
      // can change the place.
      Config<LeagueConfigScriptable>()->enemyScoreChangePercent = 0;
      // The place is taken from the running game and not assumed, since with a tie on 60 it may be
      // the 5th or the 6th.
      Files::Write(shown, ToText(Data().PlayerStats.placement));
      // Leaving here closes the game with half a minute to go, and the season runs out between the
      // two launches.
      if (closed) return;
      // Half of this minute brings the end, the other half goes beyond it.
      Playtest::Skip(60);
      Playtest::Wait(2);
      ASSERT_TRUE(Data().PlayerReward);
      EXPECT_EQ(Data().PlayerReward->id,
                Config<LeagueConfigScriptable>()->GetLeagueReward(0, std::stoi(Files::Read(shown))));
    });
    // The season that ended during play has been checked already, in the launch above.
    if (!closed) continue;
    Sitting(options, "2030-05-09T09:00:00Z", [&] {
      ASSERT_TRUE(Data().PlayerReward);
      EXPECT_EQ(Data().PlayerReward->id,
                Config<LeagueConfigScriptable>()->GetLeagueReward(0, std::stoi(Files::Read(shown))));
    });
  }
}

// A table shown best first with these scores, with the player 3rd and the rivals named by the places shown.
constexpr int kShownPlace = 3;
// Returns members without the braces around them, so that callers can put others in front. Places
// are simply counted off, so the scores must come best first, and there must be at least three of
// them, or the player's object stays empty and the text is no valid JSON.
std::string TableShown(const std::vector<int>& scores, const char* start, const char* lastCheck) {
  std::string rows, player;
  for (int place = 1; place <= Count(scores); ++place) {
    const bool isPlayer = place == kShownPlace;
    // The place in a rival's name, such as Rival4, survives any later reordering and is read back
    // from there.
    const std::string row =
        fmt::format(R"({{"placement":{},"name":"{}","score":{},"isPlayer":{}}})", place,
                    isPlayer ? "Finn" : fmt::format("Rival{}", place), scores.at(place - 1), isPlayer);
    rows += (rows.empty() ? "" : ",") + row;
    if (isPlayer) player = row;
  }
  return fmt::format(
      R"("PlayerStats":{},"Participants":[{}],"LeagueStartTime":"{}","LeagueLastCheckTime":"{}")", player,
      rows, start, lastCheck);
}

// The player's place among these rows when they are ordered by score and tied rows keep the order shown.
int PlaceWithTiesAsShown(const std::vector<LeagueEntry>& rows) {
  // Works on rows named by the table above only: Rival7 gives 7, while a name without a number
  // makes stoi throw.
  const auto shownPlace = [](const LeagueEntry& row) {
    return row.isPlayer ? kShownPlace : std::stoi(row.name.substr(std::string("Rival").size()));
  };
  // There must be a player's row among them, since the result of the search is used unchecked.
  const LeagueEntry& player = *std::ranges::find_if(rows, &LeagueEntry::isPlayer);
  // One more than the rows in front. With 40 and 30 ahead and Rival4 to Rival6 tied on 20, the
  // player is 3rd; if Rival5 rises to 30, three rows are ahead and he is 4th. His own row never
  // counts, as 3 is not less than 3.
  return 1 + int(std::ranges::count_if(rows, [&](const LeagueEntry& row) {
           return row.score > player.score || (row.score == player.score && shownPlace(row) < kShownPlace);
         }));
}

// Both tables end while the game is closed, two rounds of the opponents after the last look, with the player
// shown 3rd and tied with the 4th. Where the rounds moved no score, the player is paid 3rd and the season
// promotes; where they moved some, the tied rows still keep the order that the table showed.
TEST(League, ATiedPlayerIsPaidThePlaceShownWhateverTheRoundsPlayedWhileTheGameWasClosed) {
  // With a day's length the end falls at 10:00 on the 5th, four and a half hours after the last
  // check and two hours before the launch.
  constexpr const char* kStart = "2027-01-04T10:00:00.9300000Z";
  constexpr const char* kLastCheck = "2027-01-05T05:30:00.0000000Z";
  // Several seeds, so that the result does not rest on one draw of the rivals' rounds.
  for (int draw = 0; draw < 6; ++draw) {
    Playtest::Options options = AfterTutorial();
    options.seed = Playtest::DefaultSeed() + draw;
    options.utc = "2027-01-05T12:00:00Z";
    SCOPED_TRACE(options.seed);
    // Both saves go to the same options, so a single launch has to settle the tournament and the
    // season together.
    WriteSave(options, DailyLeagueManager::TESSEL_SAVE_FILE_NAME,
              R"({"Active":true,)" +
                  TableShown({281, 168, 160, 160, 155, 154, 150, 93, 85, 58}, kStart, kLastCheck) + "}");
    WriteSave(options, LeagueManager::TESSEL_SAVE_FILE_NAME,
              R"({"LeagueNames":["Pond","Bronze","Silver"],)" +
                  TableShown({40, 30, 20, 20, 20, 20, 10, 10, 0, 0}, kStart, kLastCheck) + "}");
    InOwnProcess([&] {
      // The season's table after the rounds and before its end, which draws the next one.
      std::vector<LeagueEntry> seasonPlayed;
      // Subscribed before the launch, because the catch-up happens during it. Only the first table
      // is kept: a later event may carry the next season's, whose names hold no places.
      LeagueManager::leagueScoreEvent.SubscribeForever([&] {
        if (seasonPlayed.empty()) seasonPlayed = Data().Participants;
      });
      StartGame(options);
      Playtest::Wait(2);

      // The ended tournament keeps its table until its result is answered, so unlike the season's
      // it can be read afterwards.
      const DailyLeagueDataObject& tournament = DailyLeagueManager::Instance()->LeagueDataObject();
      ASSERT_FALSE(tournament.Active);
      const int tournamentPlace = PlaceWithTiesAsShown(tournament.Participants);
      EXPECT_EQ(tournament.PlayerStats.placement, tournamentPlace);
      ASSERT_TRUE(tournament.PlayerReward);
      // Names are compared instead of values so that a failure prints something readable.
      EXPECT_EQ(EnumName(tournament.PlayerReward->id),
                EnumName(Config<DailyLeagueConfigScriptable>()->GetLeagueReward(tournamentPlace)));

      // Still empty if no score event came, and then there would be no player's row to look for.
      ASSERT_FALSE(seasonPlayed.empty());
      const int seasonPlace = PlaceWithTiesAsShown(seasonPlayed);
      ASSERT_TRUE(Data().PlayerReward);
      EXPECT_EQ(EnumName(Data().PlayerReward->id),
                EnumName(Config<LeagueConfigScriptable>()->GetLeagueReward(0, seasonPlace)));
      // The page tells the outcome in words, and only the first three places promote.
      Playtest::Run("tap LeagueTab; wait 1");
      EXPECT_TRUE(UiInspector::ShowsText(
          seasonPlace <= kShownPlace ? "You have been promoted to the Bronze League!"
                                     : "A new season has begun. Finish in the top three to move up!"));
    });
  }
}

TEST_F(RunningGame, ASeasonFromMidnightNeverBeginsExpiredInAnyTimeZone) {
  int ends = 0;
  LeagueManager::leagueEndEvent.SubscribeForever([&] { ++ends; });
  const auto config = Config<LeagueConfigScriptable>();
  config->startAtUTCMidnight = true;
  // An hour's season is the hard case: at 09:00, one counted from the midnight just past would
  // have been over since 01:00.
  for (const int duration : {60, 1440}) {
    // Set before the reset, which begins the season that is to have this length.
    config->leagueDurationInMinutes = duration;
    for (int zone = -11; zone <= 14; ++zone) {
      Clock::SetUtcOffset(TimeSpan::FromHours(zone));
      // Begins a season under the offset just set; it must have time left however far local
      // midnight is from UTC's.
      Season().ResetLeagues();
      EXPECT_GT(Season().GetLeagueTimeLeft(), TimeSpan()) << zone;
      // Beyond every end, also that of a season whose local midnight has yet to come.
      ends = 0;
      Playtest::Skip(2 * kDaySeconds + 5 * 3600);
      Playtest::Wait(2);
      // The 53 hours hold dozens of seasons of an hour, yet coming back ends just the one that was
      // running.
      EXPECT_EQ(ends, 1) << zone;
    }
  }
}

TEST_F(RunningGame, ATableIsDrawnEvenWithNoCountryToDrawFrom) {
  const auto flags = Config<FlagWrapperScriptable>();
  // Both lists have to be empty, or a country could still be drawn from the other. The table drawn
  // at the start had its countries already, hence the reset.
  flags->commonNationalities.clear();
  flags->flags.clear();
  Season().ResetLeagues();
  // The rows must be there in full; the lack of a country only leaves the rivals' nationality
  // unknown.
  ASSERT_EQ(Count(Data().Participants), 10);
  for (const LeagueEntry& row : Data().Participants) {
    if (!row.isPlayer) EXPECT_EQ(row.nationality, Nationalities::UNKNOWN);
  }
}

TEST(League, TiedRowsTakeTurnsAndTheUpdateTellsOfTheClimb) {
  StartGame(WithSeason(0, 0));
  // Rivals stand still, so each change of rank below is the player's own doing.
  Config<LeagueConfigScriptable>()->enemyScoreChangePercent = 0;
  std::vector<std::string> updates;
  // The trailing pack swallows the arguments that this test does not look at.
  LeagueManager::OnLeagueUpdated.SubscribeForever(
      [&](int score, int change, int rank, int climbed, auto league, auto&&...) {
        updates.push_back(fmt::format("{} {} {} {} {}", score, change, rank, climbed, league));
      });
  // From 0 and 10th place to 90: only the rival on 100 stays ahead, and the one on 90 falls behind
  // the row that just moved. That is rank 2 and a climb of 8. The number passed is not added up,
  // so the same call again reports a change of 0 and not a score of 180.
  Season().UpdatePlayerScore(90, "Duel", "DuelEnd");
  Season().UpdatePlayerScore(90, "Duel", "DuelEnd");
  // The second moves no score, and so no row.
  EXPECT_THAT(updates, ElementsAre("90 90 2 8 Pond", "90 0 2 0 Pond"));
}

TEST(League, ThePageMarksTheAreasThatExistAndFollowsThePlayersName) {
  // The numbers are positions among the rows and separators of the list. In the middle league one
  // line follows three rows, at 3, and the next follows seven rows and that first line, at 8. The
  // lowest league has no area to drop from, and the highest none to rise from, so its only line
  // moves up to 7.
  for (const auto& [tier, expected] : {std::pair(0, std::vector{3}), {1, {3, 8}}, {2, {7}}}) {
    Sitting(WithSeason(tier, 0), "2030-05-01T09:00:00Z", [&] {
      Playtest::Run("tap LeagueTab; wait 1");
      // Changed while the page is open, so the row must follow without the page being opened
      // again.
      Profile().SetPlayerName("Marina", false);
      Playtest::Wait(1);
      std::vector<int> separators;
      for (const auto& area : Scenes::FindAll<PromotionArea>())
        separators.push_back(area->Owner().SiblingIndex());
      EXPECT_EQ(separators, expected);
      EXPECT_TRUE(UiInspector::ShowsText("Marina"));
    });
  }
}

TEST(League, TheCompactTableAlwaysHoldsThePlayer) {
  // Four rows fit. A player on 95 is 2nd and one on 75 is 4th, so the first four places do; one on
  // 45 is 7th and takes the last row in place of the 4th.
  for (const auto& [score, lastPlace] : {std::pair(95, 4), {75, 4}, {45, 7}}) {
    Playtest::Options options = WithSeason(0, score);
    options.scene = "FishingWorld";
    InOwnProcess([&] {
      Playtest::Launch(options);
      Playtest::Run("wait 1; tap OpenMenu; wait 1");
      std::vector<int> places;
      for (const auto& row : Scenes::Find<LeagueSimpleView>()->Owner().GetAllInChildren<EntryWriter>())
        places.push_back(row->GetEntry().placement);
      EXPECT_THAT(places, ElementsAre(1, 2, 3, lastPlace));
    });
  }
}

TEST(League, ADamagedRecordGivesAPlayableLeague) {
  // Each of these is added behind the sound members, and where it repeats one, the damaged value
  // is the one that counts.
  for (const char* damage :
       {R"(,"PlayerLeague":99)", R"(,"PlayersInLeague":2000000000)", R"(,"LeagueNames":[])",
        R"(,"LeagueLastCheckTime":"soon")", R"(,"LeagueDurationInMinutes":-5)",
        R"(,"PromotionArea":-7,"DemotionArea":2147483647)"}) {
    SCOPED_TRACE(damage);
    // The player's score is the largest int as well, so each case combines its own damage with an
    // extreme score.
    Sitting(WithSeason(1, INT32_MAX, damage), "2030-05-01T09:00:00Z", [] {
      Playtest::Run("tap LeagueTab; wait 3");
      Season().UpdatePlayerScore(10, "Duel", "DuelEnd");
      // Ten rows, also where the save asks for two billion players.
      EXPECT_EQ(Count(Data().Participants), 10);
      // The launch is at the season's start, so a popup would mean that a damaged time or length
      // had ended it.
      EXPECT_FALSE(HasPopup());
    });
  }
}

TEST(League, NamesFromTheSaveAreOneLineNoLongerThanAPlayersName) {
  const std::string longest(kLongestSavedName, 'M');
  const Playtest::Options options =
      WithSeason(0, 0, fmt::format(R"(,"LeagueNames":["{}","Bronze"])", longest + "ore"));
  // Replaces the name in the statistics and in the player's row alike. The raw string keeps the
  // escapes as JSON text, so the line breaks and the zero character arise only when the save is
  // read.
  std::string save = ReplaceAll(ReadSave(options, LeagueManager::TESSEL_SAVE_FILE_NAME), R"("name":"Finn")",
                                R"("name":"Finn\nFinn\u0000FinnFinn\rFinn")");
  save = ReplaceAll(save, R"("name":"Rival","score":90)",
                    fmt::format(R"("name":"{}","score":90)", std::string(1'000'000, 'M')));
  WriteSave(options, LeagueManager::TESSEL_SAVE_FILE_NAME, save);
  Sitting(options, "2030-05-01T09:00:00Z", [&] {
    Playtest::Run("tap LeagueTab; wait 1");
    EXPECT_EQ(Data().LeagueNames.at(0), longest);
    // Five times Finn went in and four come out: the breaks and the zero character are gone, and
    // what is too long is cut off.
    EXPECT_EQ(Data().PlayerStats.name, "FinnFinnFinnFinn");
    EXPECT_EQ(Count(Data().Participants), 10);
    // The rival's name of a million letters must have come down to the longest one allowed.
    for (const LeagueEntry& row : Data().Participants)
      EXPECT_THAT(row.name, testing::AnyOf("Rival", longest, "FinnFinnFinnFinn"));
    EXPECT_TRUE(UiInspector::ShowsText(longest));
    EXPECT_TRUE(UiInspector::ShowsText(longest + " League"));
  });
}

TEST(League, ASeasonLongerThanAnyThatALeagueIsTunedToStartsAnew) {
  // 44640 minutes, the longest duration that a save may bring.
  constexpr int kMonth = 31 * 24 * 60;
  // The largest int, one minute above the limit, and the limit itself, which still counts as
  // valid.
  for (const auto& [duration, isKept] : {std::pair(INT32_MAX, false), {kMonth + 1, false}, {kMonth, true}}) {
    SCOPED_TRACE(duration);
    Sitting(WithSeason(1, 50, fmt::format(R"(,"LeagueDurationInMinutes":{})", duration)),
            "2030-05-01T09:00:00Z", [&] {
              EXPECT_EQ(Data().LeagueDurationInMinutes, isKept ? duration : 1440);
              // In the saved table the rival on 100 stands first, ahead of the player's 50, so
              // that name in the first row shows that the table was kept.
              EXPECT_EQ(Data().Participants.at(0).name == "Rival", isKept) << "a new table is drawn";
            });
  }
}

TEST(League, AResultGoesOnWaitingWhenItsPopupDoesNotOpen) {
  // The save holds one result that the player has not seen yet.
  StartGame(WithSeason(0, 0, R"(,"UncheckedPromotions":[1])"));
  // After the launch and before the tab is tapped, so that the page finds a result but no way to
  // open its popup.
  Rewards::EmptyEveryOpener();
  Playtest::Run("tap LeagueTab; wait 1");
  EXPECT_FALSE(HasPopup());
  // The result may be struck off only once its popup opens; otherwise the player would lose the
  // reward unseen.
  EXPECT_THAT(Data().UncheckedPromotions, ElementsAre(1));
}

}  // namespace
}  // namespace Pelorix
