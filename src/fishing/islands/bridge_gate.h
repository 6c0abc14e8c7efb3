#pragma once

#include "engine/physics/physics_listeners.h"
#include "engine/scene/component.h"

namespace Pelorix {

class Animator;

// Swings a locked gate aside for the other fishers, who cross whatever the player has paid.
class BridgeGate : public Component, public TriggerListener {
 public:
  static void Describe(Type<BridgeGate>& type);

  void TriggerEntered(Collider& other) override;

 private:
  Ref<Animator> _animator;
};

}  // namespace Pelorix
