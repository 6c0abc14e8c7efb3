/*
 * Score changes are built as a Step and applied by Change, which reads the player's present stats
 * and passes new totals to the LeagueManager. Raising takes its score from two config values,
 * while lowering draws a random loss. Ending and resetting the league go straight to the manager.
 */
#include "app/debug/debug_leagues.h"

#include "engine/engine.h"
#include "gamedata/registry/game_wrapper.h"
#include "progression/league/league_config_scriptable.h"
#include "progression/league/league_manager.h"

namespace Pelorix {
namespace {

// Holds differences, not totals; a member left out of the initializer stays 0 and changes nothing.
struct Step {
  int score = 0;
  int wins = 0;
  int goalDifference = 0;
};

void Change(Step step, const std::string& fromId) {
  LeagueManager& league = *LeagueManager::Instance();
  const auto now = league.GetLeagueData().PlayerStats;
  // In this mode only the score is passed on, and the step's wins and goalDifference are dropped.
  // A score of 40 with a step of -5 is sent as 35.
  if (Config<LeagueConfigScriptable>()->useSingleValueScore)
    return league.UpdatePlayerScore(now.score + step.score, "Debug", fromId);
  league.UpdatePlayerScore(now.score + step.score, now.wins + step.wins,
                           now.goalDifference + step.goalDifference, "Debug", fromId);
}

void Lose(int least, int most) {
  // One is added so that most itself counts as a possible loss: Lose(1, 7) asks for Range(1, 8).
  const int loss = Random::Range(least, most + 1);
  // The same draw lowers both values, so a loss of 5 takes 5 off the score and 5 off the goal
  // difference.
  Change({.score = -loss, .goalDifference = -loss}, "A little");
}

}  // namespace

REGISTER_TYPE(DebugLeagues);

void DebugLeagues::Describe(Type<DebugLeagues>& type) {
  type.Action("IncreasePlayerScoreLittle", &DebugLeagues::IncreasePlayerScoreLittle)
      .Action("IncreasePlayerScoreALot", &DebugLeagues::IncreasePlayerScoreALot)
      .Action("DecreasePlayerScore", &DebugLeagues::DecreasePlayerScore)
      .Action("DecreasePlayerScoreALot", &DebugLeagues::DecreasePlayerScoreALot)
      .Action("EndLeague", &DebugLeagues::EndLeague)
      .Action("ResetLeages", &DebugLeagues::ResetLeages);
}

void DebugLeagues::IncreasePlayerScoreLittle() const {
  Change({.score = Config<LeagueConfigScriptable>()->lowestScorePossible, .wins = 1, .goalDifference = 3},
         "Little");
}

void DebugLeagues::IncreasePlayerScoreALot() const {
  Change({.score = Config<LeagueConfigScriptable>()->highestIncreasePossible, .wins = 3, .goalDifference = 7},
         "Little");
}

void DebugLeagues::DecreasePlayerScore() const { Lose(1, 7); }

void DebugLeagues::DecreasePlayerScoreALot() const { Lose(8, 23); }

void DebugLeagues::EndLeague() const { LeagueManager::Instance()->EndLeague(); }

void DebugLeagues::ResetLeages() const { LeagueManager::Instance()->HardReset(); }

}  // namespace Pelorix
