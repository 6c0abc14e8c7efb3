#pragma once

#include "engine/core/event.h"
#include "engine/physics/physics_listeners.h"
#include "engine/scene/component.h"

namespace Pelorix {

class FishingSpot;

// A volume that announces the player's arrival on an island. Those of two islands must not overlap.
class IslandTrigger : public Component, public TriggerListener {
 public:
  static inline Event<Ref<IslandTrigger>> OnIslandTriggerEnter;

  static void Describe(Type<IslandTrigger>& type);

  // 0 without a spot.
  int FishingSpotId() const;

  void TriggerEntered(Collider& other) override;

 private:
  Ref<FishingSpot> _fishingSpot;
};

}  // namespace Pelorix
