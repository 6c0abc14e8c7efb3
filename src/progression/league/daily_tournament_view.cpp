/*
 * Refreshes the tournament's quest items and writes the player's total score as the manager gives
 * it. This happens when the view is enabled, when the score changes and when a new tournament is
 * drawn.
 */
#include "progression/league/daily_tournament_view.h"

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "progression/league/daily_league_manager.h"
#include "progression/league/league_quest_item.h"

namespace Pelorix {

REGISTER_TYPE(DailyTournamentView);

void DailyTournamentView::Describe(Type<DailyTournamentView>& type) {
  type.Field("_questItems", &DailyTournamentView::_questItems)
      .Field("_totalScoreLabel", &DailyTournamentView::_totalScoreLabel);
}

void DailyTournamentView::Enabling() {
  ListenWhileEnabled(DailyLeagueManager::leagueScoreEvent, &DailyTournamentView::Refresh);
  // The fishing game has listened since start-up, so it has drawn the new fish by then.
  ListenWhileEnabled(DailyLeagueManager::OnLeagueCreated, &DailyTournamentView::Refresh);
  // Events raised while the view was hidden did not reach it, so it catches up here.
  Refresh();
}

void DailyTournamentView::Refresh() {
  for (const Ref<LeagueQuestItem>& item : _questItems) item->Refresh();
  _totalScoreLabel->SetText(ToText(DailyLeagueManager::Instance()->GetPlayerScore()));
}

}  // namespace Pelorix
