#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

// Gives energy, coins or gems.
class DebugCurrencyBar : public Component {
 public:
  static void Describe(Type<DebugCurrencyBar>& type);

  void OnClickAddEnergy() const;
  void OnClickAddCoins() const;
  void OnClickAddGems() const;
};

}  // namespace Pelorix
