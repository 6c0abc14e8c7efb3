#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

// Puts every currency back to a new player's amount.
class DebugResetCurrencies : public Component {
 public:
  static void Describe(Type<DebugResetCurrencies>& type);

  void OnClick() const;
};

}  // namespace Pelorix
