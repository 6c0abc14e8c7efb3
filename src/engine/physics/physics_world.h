#pragma once

namespace Pelorix {

class Collider;
class RigidBody;

// Keeps the enabled colliders and bodies, steps them, and tells the listeners. For the engine alone.
class PhysicsWorld {
 public:
  static void Add(Collider& collider);
  static void Remove(Collider& collider);
  static void Add(RigidBody& body);
  static void Remove(RigidBody& body);

  // Brings every body to where its object is now.
  static void UpdateBodies();
  static void Step();

 private:
  static void SenseTriggers();
};

}  // namespace Pelorix
