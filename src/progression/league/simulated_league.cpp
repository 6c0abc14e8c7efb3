#include "progression/league/simulated_league.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/engine.h"
#include "engine/platform/clock.h"
#include "engine/platform/random.h"
#include "framework/savegame/save_game_manager.h"
#include "framework/savegame/saved_figures.h"
#include "gamedata/profile/player_profile_manager.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/time/time_manager.h"
#include "progression/league/league_config_scriptable.h"

namespace Pelorix {
namespace {

constexpr float kCommonNationalityShare = 0.9f;
constexpr int kNationalityDraws = 20;
constexpr int kHighestLoss = 7;
constexpr int kFewestPointsPerWin = 4;
constexpr int kMostPointsPerWin = 7;
constexpr int kWinsAroundPlayer = 5;
constexpr int kGoalsPerWin = 3;
// Over ten years at the usual interval. Only a damaged time stamp asks for more.
constexpr double kMostCatchUpTicks = 50'000;
// A season keeps the length that it was drawn with, so one may outlast today's tuning; but none was ever
// tuned to last longer than a month.
constexpr int kLongestSeasonMinutes = 31 * 24 * 60;

// Keeps the figures of a damaged save from overflowing.
void BoundFigures(LeagueEntry& row) {
  for (int* figure : {&row.placement, &row.score, &row.wins, &row.goalDifference})
    *figure = std::clamp(*figure, -kLargestSavedCount, kLargestSavedCount);
}

void MendRow(LeagueEntry& row) {
  BoundFigures(row);
  MendName(row.name);
}

Nationalities DrawNationality() {
  Nationalities nationality = Nationalities::UNKNOWN;
  for (int draw = 0; draw < kNationalityDraws && nationality == Nationalities::UNKNOWN; ++draw)
    nationality = GameWrapper::Instance()->GetRandomNationality(Random::Value() < kCommonNationalityShare);
  return nationality;
}

}  // namespace

void SimulatedLeague::Resume(Component& manager, bool isRecordUsable) {
  _draws = Random::Apart(_saveFileName);
  if (Tuning()->useDefaultValues || !isRecordUsable || !HasSoundDuration()) {
    ResetLeagues();
  } else {
    MendRow(Record().PlayerStats);
    MendTexts({&Record().LeagueStartTime, &Record().LeagueLastCheckTime});
    std::ranges::for_each(Record().Participants, MendRow);
    CheckTimePassed();
  }
  _events.scoresChanged.Raise();
  CheckLeagueTimer();
  manager.Start(ResetLeagueRoutine());
}

bool SimulatedLeague::HasSoundDuration() const {
  const int duration = Record().LeagueDurationInMinutes;
  return duration > 0 && duration <= std::max(kLongestSeasonMinutes, Tuning()->leagueDurationInMinutes);
}

void SimulatedLeague::SetDefaultValues() {
  LeagueRecord& record = Record();
  record.PlayersInLeague = Tuning()->playersInLeague;
  record.LeagueDurationInMinutes = Tuning()->leagueDurationInMinutes;
  StampStartTime();
  CreateLeague();
  SaveLeagueData();
}

void SimulatedLeague::SaveLeagueData() const { SaveGameManager::Instance()->SaveGame(_saveFileName); }

void SimulatedLeague::CreateLeague() {
  LeagueRecord& record = Record();
  const Ref<PlayerProfileManager> profile = PlayerProfileManager::Instance();
  record.PlayerStats = {.nationality = profile->GetPlayerNationality(), .name = profile->GetPlayerName()};
  record.Participants = {record.PlayerStats};
  for (int entryId = 0; entryId < record.PlayersInLeague - 1; ++entryId)
    record.Participants.push_back(CreateEntry(entryId));
  SortLeague(Ties::TakeTurns);
  record.PlayerStats.lastChange = PlayerRow().lastChange = 0;
}

LeagueEntry SimulatedLeague::CreateEntry(int) const {
  const Nationalities nationality = DrawNationality();
  return {.placement = Count(Record().Participants),
          .nationality = nationality,
          .name = GameWrapper::Instance()->GetRandomFakeName(nationality),
          .isPlayer = false};
}

LeagueEntry& SimulatedLeague::PlayerRow() const {
  auto& rows = Record().Participants;
  return rows.at(std::ranges::find_if(rows, &LeagueEntry::isPlayer) - rows.begin());
}

void SimulatedLeague::SortLeague(Ties ties) {
  LeagueRecord& record = Record();
  if (ties == Ties::TakeTurns) {
    // Sorted upwards and then reversed, so that tied rows change places.
    std::ranges::stable_sort(record.Participants, {}, &LeagueEntry::score);
    std::ranges::reverse(record.Participants);
  } else {
    std::ranges::stable_sort(record.Participants, std::greater{}, &LeagueEntry::score);
  }
  record.LeagueLastCheckTime = TimeManager::TimeNow().ToIso();

  int placement = 0;
  for (LeagueEntry& row : record.Participants) {
    ++placement;
    row.lastChange = (placement < row.placement) - (placement > row.placement);
    row.placement = placement;
  }
  record.PlayerStats.placement = PlayerRow().placement;
  record.PlayerStats.lastChange = PlayerRow().lastChange;
}

void SimulatedLeague::ApplyPlayerScore(int newScore, int wins, int goalDifference, const std::string& from,
                                       const std::string& fromId) {
  LeagueEntry& player = Record().PlayerStats;
  const LeagueEntry before = player;
  PlayerProfileManager::Instance()->SetLeagueStats(newScore, wins, goalDifference);
  player.score = newScore;
  BoundFigures(player);
  SortLeague(UpdateParticipantScores() ? Ties::TakeTurns : Ties::StayAsShown);
  SaveLeagueData();
  _events.scoresChanged.Raise();
  _events.updated.Raise(player.score, player.score - before.score, player.placement,
                        before.placement - player.placement, LeagueName(), from, fromId);
}

bool SimulatedLeague::UpdateParticipantScores() {
  const LeagueEntry& player = Record().PlayerStats;
  const float changePercent = Tuning()->enemyScoreChangePercent;
  bool hasMoved = false;
  for (LeagueEntry& row : Record().Participants) {
    const int before = row.score;
    if (!row.isPlayer) {
      if (RollDice(changePercent)) PlayRound(row);
    } else {
      row.score = player.score;
      if (CountsWins()) {
        row.wins = player.wins;
        row.goalDifference = player.goalDifference;
      }
    }
    hasMoved |= row.score != before;
  }
  return hasMoved;
}

void SimulatedLeague::PlayRound(LeagueEntry& opponent) const {
  if (!RollDice(Tuning()->enemyWinPercent)) {
    const int loss = _draws.Range(1, kHighestLoss + 1);
    opponent.score -= loss;
    if (CountsWins()) opponent.goalDifference -= loss;
    return;
  }
  opponent.score = GetRandomScore(opponent.score);
  if (!CountsWins()) return;
  opponent.wins = GetRandomWins(opponent.score, opponent.wins);
  opponent.goalDifference = GetRandomGoalDifference(opponent.score, opponent.wins);
}

bool SimulatedLeague::RollDice(float percent) const { return float(_draws.Range(0, 100)) < percent; }

int SimulatedLeague::GetRandomScore(int score) const {
  const int headRoom = Tuning()->highestIncreasePossible;
  const int pastPlayer = GetPlayerScore() + headRoom;
  return _draws.Range(score, pastPlayer > score ? pastPlayer : score + headRoom);
}

int SimulatedLeague::GetRandomWins(int score, int prevWins) const {
  const int playerWins = Record().PlayerStats.wins;
  int wins = score / _draws.Range(kFewestPointsPerWin, kMostPointsPerWin + 1);
  if (wins < playerWins - kWinsAroundPlayer)
    wins = playerWins + _draws.Range(-kWinsAroundPlayer, kWinsAroundPlayer + 1);
  return std::max(wins, prevWins + 1);
}

int SimulatedLeague::GetRandomGoalDifference(int score, int wins) { return score - kGoalsPerWin * wins; }

Shared<RewardConfigScriptable> SimulatedLeague::RewardOf(RewardIds rewardId) {
  return rewardId == RewardIds::None ? nullptr : GameWrapper::Instance()->GetRewardConfig(rewardId);
}

void SimulatedLeague::OnPlayerNameChanged() {
  Record().PlayerStats.name = PlayerRow().name = PlayerProfileManager::Instance()->GetPlayerName();
  SaveLeagueData();
  _events.nameUpdated.Raise();
}

void SimulatedLeague::OnPlayerNationalityChanged() {
  Record().PlayerStats.nationality = PlayerRow().nationality =
      PlayerProfileManager::Instance()->GetPlayerNationality();
  SaveLeagueData();
  _events.nationalityUpdated.Raise();
}

DateTime SimulatedLeague::GetLeagueStartTime() const {
  return TimeManager::StringToDateTime(Record().LeagueStartTime);
}

DateTime SimulatedLeague::GetLeagueLastCheckTime() const {
  return TimeManager::StringToDateTime(Record().LeagueLastCheckTime);
}

DateTime SimulatedLeague::EndTime() const {
  return GetLeagueStartTime() + TimeSpan::FromMinutes(Record().LeagueDurationInMinutes);
}

TimeSpan SimulatedLeague::GetLeagueTimeLeft() const { return EndTime() - TimeManager::TimeNow(); }

// A check stamped before the season began (a damaged save) counts from its beginning, so that the opponents
// never play on for longer than the season has lasted.
double SimulatedLeague::MinutesSinceLastCheck(DateTime until) const {
  const DateTime since = std::max(GetLeagueLastCheckTime(), GetLeagueStartTime());
  return (until - since).TotalMinutes();
}

DateTime SimulatedLeague::GetLeagueStartDateTime() const {
  const DateTime now = TimeManager::TimeNow();
  const Shared<LeagueTuning> tuning = Tuning();
  if (!tuning || !tuning->startAtUTCMidnight) return now;
  // Stored without a zone, so that it is read back as the local midnight of that date.
  const DateTime midnight = now.Date().WithKind(DateTimeKind::Unspecified);
  const bool isOver = midnight.ToUtc() + TimeSpan::FromMinutes(Record().LeagueDurationInMinutes) <= now;
  return isOver ? now : midnight;
}

void SimulatedLeague::StampStartTime() { Record().LeagueStartTime = GetLeagueStartDateTime().ToIso(); }

void SimulatedLeague::SimulateMinutes(double minutes) {
  const int stored = Record().LeagueScoreUpdateIntervalInMinutes;
  const int interval = stored > 0 ? stored : LeagueRecord::kDefaultUpdateIntervalMinutes;
  const int ticks = int(std::clamp(std::ceil(minutes / interval) - 1, 0.0, kMostCatchUpTicks));
  for (int tick = 0; tick < ticks; ++tick) UpdateParticipantScores();
  // Rounds that the player did not see, and in which the player's own score stood still.
  SortLeague(Ties::StayAsShown);
  SaveLeagueData();
}

// The opponents play only while the season lasts: a season that ended while the game was closed ends on the
// rounds that fell before its end, however long the game stayed closed after it.
void SimulatedLeague::CheckTimePassed() {
  SimulateMinutes(MinutesSinceLastCheck(std::min(TimeManager::TimeNow(), EndTime())));
}

void SimulatedLeague::SimulateTimePassed() {
  SimulateMinutes(Record().LeagueDurationInMinutes - MinutesSinceLastCheck(TimeManager::TimeNow()));
}

void SimulatedLeague::EndLeague() {
  SimulateTimePassed();
  LeagueEnd();
}

// A season that by the game's clock began in the future (a save from before the game kept its own clock, or a
// damaged one) begins again now, or else it might never end; it lasts one whole season longer at most.
void SimulatedLeague::CheckLeagueTimer() {
  if (TimeManager::BeginAgainIfAhead(GetLeagueStartTime(), [this] { StampStartTime(); })) SaveLeagueData();
  if (GetLeagueTimeLeft() < TimeSpan()) LeagueEnd();
}

Routine SimulatedLeague::ResetLeagueRoutine() {
  while (true) {
    co_await TimeManager::UntilTime(
        TimeManager::TimeNow() + TimeSpan::FromSeconds(std::trunc(GetLeagueTimeLeft().TotalSeconds() + 1)));
    CheckLeagueTimer();
  }
}

}  // namespace Pelorix
