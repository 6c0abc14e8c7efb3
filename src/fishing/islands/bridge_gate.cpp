/*
 * Sets the animator's LetThrough trigger for a collider whose owner is tagged Character, and
 * leaves the animator alone for any other.
 */
#include "fishing/islands/bridge_gate.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"

namespace Pelorix {

REGISTER_TYPE(BridgeGate);

void BridgeGate::Describe(Type<BridgeGate>& type) { type.Field("_animator", &BridgeGate::_animator); }

void BridgeGate::TriggerEntered(Collider& other) {
  if (other.Owner().Tag() == "Character") _animator->SetTrigger("LetThrough");
}

}  // namespace Pelorix
