#pragma once

#include "engine/core/enum.h"
#include "engine/scene/component.h"

namespace Pelorix {

// The shop's screen.
class ShopUIHandler : public Component {
 public:
  NESTED_ENUM(Tabs, Packs, Coins, Gems, Powers);

  // The section that the shop shows when it next becomes active.
  static inline Tabs targetTab = Tabs::Packs;
};

}  // namespace Pelorix
