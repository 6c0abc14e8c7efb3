#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

// Keeps its object at the market of the island that the player is on, for the HUD to point at.
class LocalMarketMarker : public Component {
 private:
  void Enabling() override;
  void FirstFrame() override;
  void MoveTo(int islandId);
};

}  // namespace Pelorix
