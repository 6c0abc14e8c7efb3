#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

// Switches its object off in a game without the trophy road.
class TrophyRoadDebugHider : public Component {
 private:
  void Enabling() override;
  Routine HideWithoutRoad();
};

}  // namespace Pelorix
