#pragma once

#include <vector>

#include "engine/core/enum.h"
#include "engine/scene/component.h"

namespace Pelorix {

class CanvasGroup;
class CurrencyContainer;

// The strip of counters along the top of the screen. It shows those that the game's configuration uses.
class CurrencyBarHandler final : public Component {
 public:
  NESTED_ENUM(CurrencyBarCurrencyIds, None, PlayerLevel, Coins, Gems, Trophies, Energy, Stars);

  static void Describe(Type<CurrencyBarHandler>& type);

 private:
  void FirstFrame() override;
  void Frame() override;

  // Each has a parent of its own, which is hidden with it.
  std::vector<Ref<CurrencyContainer>> _currencyContainers;
  Ref<CanvasGroup> _touchGroup;
};

}  // namespace Pelorix
