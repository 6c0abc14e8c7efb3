#pragma once

#include "engine/physics/physics_listeners.h"
#include "engine/scene/component.h"
#include "framework/tutorial/tutorial_step_ids.h"

namespace Pelorix {

NAMED_ENUM(TutorialColliderObjectIds, None, TutorialColliderObject1, TutorialColliderObject2,
           TutorialColliderObject3, TutorialColliderObject4, TutorialColliderObject5, TutorialColliderObject6,
           TutorialColliderObject7, TutorialColliderObject8, TutorialColliderObject9,
           TutorialColliderObject10);

// A trigger area that tells the tutorial when the player walks in.
class TutorialColliderObject final : public Component, public TriggerListener {
 public:
  static void Describe(Type<TutorialColliderObject>& type);

  static inline Event<Ref<TutorialColliderObject>> OnPlayerTriggerEnter;

  TutorialColliderObjectIds ObjectId() const { return _objectId; }
  // The stage that walking in should set, or None.
  TutorialStepIds CollisionTutorialStepId() const { return _collisionTutorialStepId; }

 private:
  void TriggerEntered(Collider& other) override;

  TutorialColliderObjectIds _objectId = TutorialColliderObjectIds::None;
  TutorialStepIds _collisionTutorialStepId = TutorialStepIds::None;
  bool _onCollisionDisable = false;
};

}  // namespace Pelorix
