#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

// The debug view's buttons for the trophy road, which are not connected.
class DebugTrophyRoad : public Component {
 public:
  static void Describe(Type<DebugTrophyRoad>& type);

  void ResetRewards() const {}
  void ResetTrophyRoad() const {}
};

}  // namespace Pelorix
