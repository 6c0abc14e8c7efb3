/*
 * Raises a static event, with itself as the argument, when an object tagged "Player" enters its
 * trigger, so that one subscription covers all such areas and the listener reads the ids from the
 * sender.
 */
#include "framework/tutorial/tutorial_collider_object.h"

#include "engine/physics/collider.h"
#include "engine/reflect/type.h"

namespace Pelorix {

REGISTER_TYPE(TutorialColliderObject);

void TutorialColliderObject::Describe(Type<TutorialColliderObject>& type) {
  type.Field("_objectId", &TutorialColliderObject::_objectId)
      .Field("_collisionTutorialStepId", &TutorialColliderObject::_collisionTutorialStepId)
      .Field("_onCollisionDisable", &TutorialColliderObject::_onCollisionDisable);
}

void TutorialColliderObject::TriggerEntered(Collider& other) {
  if (other.Owner().Tag() != "Player") return;
  OnPlayerTriggerEnter.Raise(this);
  // Switched off only after the event, so listeners are called before this object is deactivated.
  if (_onCollisionDisable) Owner().SetActive(false);
}

}  // namespace Pelorix
