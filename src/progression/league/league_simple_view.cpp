/*
 * Lists the top of the season's table once at each enabling; it does not listen for later changes.
 */
#include "progression/league/league_simple_view.h"

#include "engine/engine.h"
#include "gamedata/registry/game_wrapper.h"
#include "progression/league/league_config_scriptable.h"
#include "progression/league/league_manager.h"

namespace Pelorix {

REGISTER_TYPE(LeagueSimpleView);

void LeagueSimpleView::Enabling() {
  ClearLeague();
  Init();
}

const SimulatedLeague& LeagueSimpleView::ShownLeague() const { return *LeagueManager::Instance(); }

void LeagueSimpleView::Init() {
  const std::vector<LeagueEntry>& rows = ShownLeague().Record().Participants;
  // A table with fewer rows than the view has slots shortens the view.
  const int slots = std::min(Config<LeagueConfigScriptable>()->playersInSimpleView, Count(rows));
  const int playerIndex = int(std::ranges::find_if(rows, &LeagueEntry::isPlayer) - rows.begin());
  // With 4 slots and the player at index 6, rows 0, 1, 2 and 6 appear; at index 1, rows 0 to 3.
  for (int slot = 0; slot < slots; ++slot)
    CreateEntry(rows.at(slot == slots - 1 ? std::max(slot, playerIndex) : slot));
}

}  // namespace Pelorix
