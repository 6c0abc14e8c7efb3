#pragma once

#include "progression/league/league_table_view.h"

namespace Pelorix {

// The top of the season's table in a few rows, the last of which is the player's unless that stands higher.
class LeagueSimpleView final : public LeagueTableView {
 private:
  void Enabling() override;
  const SimulatedLeague& ShownLeague() const override;
  void Init();
};

}  // namespace Pelorix
