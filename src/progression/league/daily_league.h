#pragma once

#include "progression/league/league_page.h"

namespace Pelorix {

// The daily tournament's page.
class DailyLeague final : public LeaguePage {
 private:
  void Enabling() override;
  const SimulatedLeague& ShownLeague() const override;
  void Decorate() override;
};

}  // namespace Pelorix
