/*
 * Holds the operations that the plain movers refuse and the turn that the followers share.
 */
#include "modules/movement/movement.h"

#include "modules/not_implemented.h"

namespace Pelorix::Tessels::Movement {

void MoverBase::Halt() { throw NotImplemented("Halt"); }
void MoverBase::Resume() { throw NotImplemented("Resume"); }

void TurnTowards(SceneObject& object, const Vec3& point, float share) {
  // Height is dropped so that the object does not tilt. A share of 0.1 turns it a tenth of the
  // angle that is left, so repeated calls slow down near the end.
  const Vec3 direction = Normalized(point - object.Position()) * Vec3(1, 0, 1);
  object.SetRotation(Slerp(object.Rotation(), LookRotation(direction), share));
}

}  // namespace Pelorix::Tessels::Movement
