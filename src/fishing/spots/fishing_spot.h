#pragma once

#include "engine/scene/component.h"
#include "fishing/config/fish_ids.h"

namespace Pelorix {

// Marks an island's ground, whose colliders are its children: how long a bite takes there, and what bites
// when the lure does not decide.
class FishingSpot : public Component {
 public:
  static void Describe(Type<FishingSpot>& type);

  // Also the island's id.
  int fishingSpotId() const { return _fishingSpotId; }
  float GetMinWaitTime() const { return _minWaitTime; }
  float GetMaxWaitTime() const { return _maxWaitTime; }
  // A bonus of 1 brings the boss. While the player duels, nobody draws it.
  FishIds GetFish(float bossFishBonus) const;

 private:
  int _fishingSpotId = 0;
  float _minWaitTime = 0;
  float _maxWaitTime = 0;
};

}  // namespace Pelorix
