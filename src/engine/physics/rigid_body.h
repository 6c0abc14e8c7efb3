#pragma once

#include "engine/physics/collider.h"

namespace Pelorix {

// Moves its object by velocity, gravity and forces, as the first solid collider of that same object; without
// one it passes through everything. A script may place the object at any time, and the velocity is kept.
class RigidBody : public Component, public ColliderCarrier {
 public:
  static constexpr float kGravity = -9.81f;  // Units a second, each second.

  static void Describe(Type<RigidBody>& type);

  // A force acts during the next fixed step, and that one alone.
  void AddForce(const Vec3& worldForce) { _force += worldForce; }
  void AddLocalForce(const Vec3& force) { AddForce(Owner().Rotation() * force); }

  float mass = 1;
  float drag = 0;  // The share of its speed that it loses each second.
  bool useGravity = true;
  bool isKinematic = false;  // Only scripts move it.
  bool freezeRotation = false;
  Vec3 velocity{0};

 private:
  friend class PhysicsWorld;

  void Enabling() override;
  void Disabling() override;

  Ref<Collider> SolidCollider() const;
  void Drive(const Ref<Collider>& collider);
  void BeforeStep(float seconds);
  void AfterStep(float seconds);

  Vec3 _force{0};
  Ref<Collider> _driven;
};

}  // namespace Pelorix
