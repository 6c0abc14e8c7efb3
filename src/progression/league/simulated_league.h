#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/shared.h"
#include "engine/platform/random.h"
#include "engine/scene/routine.h"
#include "gamedata/ids/reward_ids.h"
#include "progression/league/league_data_object.h"

namespace Pelorix {

class Component;
class LeagueTuning;

// A timed table in which only the player is real: the rules that the season league and the daily tournament
// share. The opponents score by chance, once for each change of the player's score and for time spent away.
class SimulatedLeague {
 public:
  // Score, its change, rank, places climbed, the league's name, from, fromId.
  using UpdateEvent = Event<int, int, int, int, std::string, std::string, std::string>;

  virtual ~SimulatedLeague() = default;

  virtual LeagueRecord& Record() const = 0;
  // Empty when the placement wins nothing.
  virtual Shared<RewardConfigScriptable> GetLeagueReward(int placement) const = 0;
  int GetPlayerScore() const { return Record().PlayerStats.score; }

  // These three are in UTC.
  DateTime GetLeagueStartTime() const;
  DateTime GetLeagueLastCheckTime() const;
  DateTime GetLeagueEndTime() const { return EndTime(); }
  DateTime GetLeagueEndTimeLocal() const { return EndTime().ToLocal(); }
  // Negative once the time is up.
  TimeSpan GetLeagueTimeLeft() const;

  void ResetLeagues() { SetDefaultValues(); }
  // Plays out the time that is left.
  void EndLeague();
  void SaveLeagueData() const;

 protected:
  // The static events of the derived manager.
  struct Events {
    Event<>& scoresChanged;
    UpdateEvent& updated;
    Event<>& nameUpdated;
    Event<>& nationalityUpdated;
  };

  SimulatedLeague(const char* saveFileName, Events events) : _saveFileName(saveFileName), _events(events) {}

  virtual Shared<LeagueTuning> Tuning() const = 0;
  virtual const std::string& LeagueName() const = 0;
  // An override calls this one last.
  virtual void SetDefaultValues();
  virtual void CreateLeague();
  // An override gives this one's opponent a score.
  virtual LeagueEntry CreateEntry(int entryId) const;
  virtual void LeagueEnd() = 0;
  // Whether wins and goal differences are kept beside the score.
  virtual bool CountsWins() const { return false; }
  // The catch-up at start-up.
  virtual void CheckTimePassed();

  // Draws a table or catches up with the saved one, and runs the clock on `manager`.
  void Resume(Component& manager, bool isRecordUsable);
  // The profile gets all three figures, and the table the score.
  void ApplyPlayerScore(int newScore, int wins, int goalDifference, const std::string& from,
                        const std::string& fromId);
  // Tied rows take turns in front when a table is drawn, and at an update of the player's score in which some
  // score moved. Everywhere else they stay as the table showed them: where no score moved, after the rounds
  // played while the game was closed, and where the places are paid; so a tied player is paid the place
  // shown.
  enum class Ties { TakeTurns, StayAsShown };
  void SortLeague(Ties ties);
  void OnPlayerNameChanged();
  void OnPlayerNationalityChanged();
  DateTime GetLeagueStartDateTime() const;
  void StampStartTime();

  int GetRandomScore(int score) const;
  int GetRandomWins(int score, int prevWins) const;
  static int GetRandomGoalDifference(int score, int wins);
  // Empty for None.
  static Shared<RewardConfigScriptable> RewardOf(RewardIds rewardId);

 private:
  bool RollDice(float percent) const;
  // False for a length that no league is tuned to.
  bool HasSoundDuration() const;
  DateTime EndTime() const;
  double MinutesSinceLastCheck(DateTime until) const;
  LeagueEntry& PlayerRow() const;
  // Whether any row's score moved.
  bool UpdateParticipantScores();
  void PlayRound(LeagueEntry& opponent) const;
  void SimulateMinutes(double minutes);
  void SimulateTimePassed();
  void CheckLeagueTimer();
  Routine ResetLeagueRoutine();

  const char* _saveFileName;
  Events _events;
  // The opponents' draws, apart from the rest of the game's: how a table plays out while the player was away
  // does not depend on what else a start drew before its catch-up (new quests, say).
  mutable RandomSequence _draws;
};

}  // namespace Pelorix
