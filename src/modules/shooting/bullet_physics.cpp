/*
 * Throws a bullet with a single push on the RigidBody of its own object.
 */
#include "modules/shooting/bullet_physics.h"

#include "engine/engine.h"
#include "engine/physics/rigid_body.h"

namespace Pelorix::Tessels::Shooting {

REGISTER_TYPE(BulletPhysics);

void BulletPhysics::Describe(Type<BulletPhysics>& type) {
  type.Field("_launchForce", &BulletPhysics::_launchForce);
}

// The direction is not normalised here, so a vector of length 2 doubles the force.
void BulletPhysics::Launch(const Vec3& dir) { Owner().Get<RigidBody>()->AddForce(dir * _launchForce); }

}  // namespace Pelorix::Tessels::Shooting
