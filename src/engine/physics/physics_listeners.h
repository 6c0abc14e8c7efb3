#pragma once

#include "engine/core/math.h"

// Interfaces for a component on a collider's object. Both sides of a meeting are told, in the fixed step,
// while they are enabled.
namespace Pelorix {

class Collider;

// A trigger senses every solid box, sphere and capsule, however either of them got there. It does not sense
// other triggers, meshes or its own body. A collider that is switched off or destroyed leaves unannounced,
// and enters anew when it is back.
class TriggerListener {
 public:
  virtual ~TriggerListener() = default;
  virtual void TriggerEntered(Collider& /*other*/) {}
  virtual void TriggerExited(Collider& /*other*/) {}
};

struct Contact {
  Collider& other;
  Vec3 point;
  Vec3 normal;  // Points away from `other`.
};

// Two solid colliders have begun to touch, and at least one of them is moved by a RigidBody.
class ContactListener {
 public:
  virtual ~ContactListener() = default;
  virtual void ContactBegan(const Contact& contact) = 0;
};

}  // namespace Pelorix
