#include "progression/league/league_page.h"

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "framework/common/time_span_formatter.h"
#include "framework/localization/localization_manager.h"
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
  Decorate();
  _countdown.Stop();
  _countdown = Start(UpdateTimeLeft());
  ShowPlayerSoon();
}

Routine LeaguePage::UpdateTimeLeft() {
  while (true) {
    // Asked for each time: counting the waits would miss the time that the game spends suspended.
    const TimeSpan timeUntilReset = ShownLeague().GetLeagueTimeLeft() - TimeSpan::FromSeconds(1);
    const std::string countdown = TimeSpanFormatter::TimeSpanToCountdownText(timeUntilReset);
    _leagueTimeText->SetText(countdown.empty() ? Localize("loc_league_timeup")
                                               : Localize("loc_timeremaining") + ": \n" + countdown);
    co_await RealSeconds(1);
  }
}

}  // namespace Pelorix
