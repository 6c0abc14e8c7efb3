/*
 * Turns forces, gravity and drag into a velocity before each step and takes the result back
 * afterwards. In between, the simulation moves the driven collider's body; `_driven` links the two
 * halves.
 */
#include "engine/physics/rigid_body.h"

#include "engine/engine.h"
#include "engine/physics/physics_backend.h"
#include "engine/physics/physics_world.h"

namespace Pelorix {

REGISTER_TYPE(RigidBody);

void RigidBody::Describe(Type<RigidBody>& type) {
  type.Field("mass", &RigidBody::mass)
      .Field("drag", &RigidBody::drag)
      .Field("useGravity", &RigidBody::useGravity)
      .Field("isKinematic", &RigidBody::isKinematic)
      .Field("freezeRotation", &RigidBody::freezeRotation)
      .Field("velocity", &RigidBody::velocity);
}

void RigidBody::Enabling() { PhysicsWorld::Add(*this); }

void RigidBody::Disabling() {
  PhysicsWorld::Remove(*this);
  Drive(nullptr);
}

Ref<Collider> RigidBody::SolidCollider() const {
  for (const Ref<Collider>& collider : Owner().GetAll<Collider>()) {
    if (collider->_body && !collider->IsTrigger() && !collider.As<MeshCollider>()) return collider;
  }
  return nullptr;
}

void RigidBody::Drive(const Ref<Collider>& collider) {
  // The collider let go returns to mass 0 and stands still, or it would go on moving without a
  // RigidBody.
  if (_driven && _driven != collider && _driven->_body) _driven->_body->SetMotion({});
  _driven = collider;
}

void RigidBody::BeforeStep(float seconds) {
  constexpr float kLeastMass = 1e-4f;
  // Taken even when kinematic, so no force is saved up for later.
  const Vec3 force = std::exchange(_force, Vec3(0));
  if (isKinematic) {
    velocity = Vec3(0);
    Drive(nullptr);
    return;
  }
  const float usedMass = std::max(mass, kLeastMass);
  velocity += (force / usedMass + kUp * (useGravity ? kGravity : 0)) * seconds;
  // At 0.02 seconds a drag of 0.5 keeps 0.99 of the speed. The clamp stops a large drag from
  // reversing it.
  velocity *= Clamp01(1 - drag * seconds);
  Drive(SolidCollider());
  if (_driven) _driven->_body->SetMotion({usedMass, freezeRotation, velocity});
}

void RigidBody::AfterStep(float seconds) {
  if (_driven) {
    // Contacts may have changed the velocity.
    velocity = _driven->_body->Velocity();
    _driven->FollowBody();
  } else if (!isKinematic) {
    Owner().SetPosition(Owner().Position() + velocity * seconds);
  }
}

}  // namespace Pelorix
