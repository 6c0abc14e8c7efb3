/*
 * Points the shared league page at the daily tournament's manager, supplies the title from its
 * saved record, and updates the page when a new table is drawn while it is enabled.
 */
#include "progression/league/daily_league.h"

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "progression/league/daily_league_manager.h"

namespace Pelorix {

REGISTER_TYPE(DailyLeague);

void DailyLeague::Enabling() {
  Follow<DailyLeagueManager>();
  ListenWhileEnabled(DailyLeagueManager::OnLeagueCreated, [this] { UpdateLeague(); });
}

const SimulatedLeague& DailyLeague::ShownLeague() const { return *DailyLeagueManager::Instance(); }

void DailyLeague::Decorate() {
  _leagueNameText->SetText(DailyLeagueManager::Instance()->LeagueDataObject().LeagueName);
}

}  // namespace Pelorix
