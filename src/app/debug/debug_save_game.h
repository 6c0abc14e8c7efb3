#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

// Writes the player's main records now.
class DebugSaveGame : public Component {
 public:
  static void Describe(Type<DebugSaveGame>& type);

  void OnClick() const;
};

}  // namespace Pelorix
