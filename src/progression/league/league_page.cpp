/*
 * Rebuilds a league's page from the current record and keeps its countdown running. UpdateLeague
 * is the one entry point, for the first build and for later changes.
 */
#include "progression/league/league_page.h"

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "framework/common/time_span_formatter.h"
#include "framework/localization/localization_manager.h"
#include "gamedata/time/time_manager.h"
#include "progression/league/simulated_league.h"

namespace Pelorix {

void LeaguePage::Describe(Type<LeaguePage>& type) {
  type.Base<LeagueTableView>()
      .Field("_leagueNameText", &LeaguePage::_leagueNameText)
      .Field("_leagueTimeText", &LeaguePage::_leagueTimeText);
}

void LeaguePage::UpdateLeague() {
  ClearLeague();
  CreateLeagueEntries();
  // Comes after the rows exist, since a page may place separators between them.
  Decorate();
  // Without this, each rebuild would leave another routine writing to the same text.
  _countdown.Stop();
  _countdown = Start(UpdateTimeLeft());
  ShowPlayerSoon();
}

Routine LeaguePage::UpdateTimeLeft() {
  while (true) {
    // Read afresh in each round, as the next league has a new end.
    const DateTime end = ShownLeague().GetLeagueEndTime();
    co_await TimeManager::CountDownTo(end, [this](TimeSpan left) {
      _leagueTimeText->SetText(Localize("loc_timeremaining") + ": \n" +
                               TimeSpanFormatter::TimeSpanToCountdownText(left));
    });
    _leagueTimeText->SetText(Localize("loc_league_timeup"));
    // Then it follows the next end, also when a league begins again without its table being rebuilt.
    co_await Until([this, end] { return ShownLeague().GetLeagueEndTime() > end; });
  }
}

}  // namespace Pelorix
