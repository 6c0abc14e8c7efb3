#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

// The debug view's buttons for the chests, which are not connected.
class DebugTimedChests : public Component {
 public:
  static void Describe(Type<DebugTimedChests>& type);

  void AddChest() const {}
  void ReduceChestTimer(int /*seconds*/) const {}
  void ResetTimedChestCounter() const {}
};

}  // namespace Pelorix
