#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

// The way from the fishing world back to the main menu.
class ReturnToMenu final : public Component {
 public:
  static void Describe(Type<ReturnToMenu>& type);

  void OnClick();
};

}  // namespace Pelorix
