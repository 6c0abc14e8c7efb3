#pragma once

#include "engine/physics/physics_listeners.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace Pelorix {

// A thrown lure, the player's or a fisher's. Its first contact decides the cast: on water it splashes and
// bobs until a fish drags it about; anywhere else it lies a while and goes.
class LureBase : public Component, public ContactListener {
 public:
  static void Describe(Type<LureBase>& type);

  bool HasLanded() const { return _hasCollided; }
  bool GetLureInWater() const { return _lureInWater; }
  void SetInsideActiveSpot(bool value) { _insideActiveSpot = value; }
  // The share that an active spot adds to the weight of the catch.
  float GetActiveSpotBonus() const { return _activeSpotBonus; }
  void SetActiveSpotBonus(float bonus) { _activeSpotBonus = bonus; }

  // A fish is on: it darts about until it is destroyed or its routines are stopped.
  void StartCatchingAnimation();
  bool HasFishOn() const { return _fishOn; }
  // Where the float is drawn. In water it rides on the surface, and only nods to the deep bobbing.
  Vec3 FloatPosition() const;
  // On the surface, above or below the lure.
  void PlayEffect(const Template& effect) const;

 protected:
  virtual bool IgnoresContactWith(const SceneObject& /*other*/) const { return false; }
  virtual void LandedInWater() {}
  virtual void LandedOnGround() {}

  // The fish is out of the water or gone: the lure holds still and shrinks away.
  void Vanish();

  // Holds the darting.
  bool _paused = false;

 private:
  void ContactBegan(const Contact& contact) final;
  void LateFrame() final;

  Routine RemoveLater();
  Routine FloatingAnimation();
  Routine FixRotation();
  Routine CatchingAnimation();
  Routine MoveToPos(Vec3 targetPos, float lerpDuration);
  Routine MoveToPosWithSpeed(Vec3 targetPos, float speed);

  bool _hasCollided = false;
  bool _lureInWater = false;
  bool _fishOn = false;
  bool _insideActiveSpot = false;
  float _activeSpotBonus = 0;
  float _restingY = 0;
  Ref<SceneObject> _float;
  // Shown while a fish is on, facing the way it swims.
  Ref<SceneObject> _struggle;
  Template _splashEffect;
  Template _waveEffect;
  Template _activeSpotBonusEffect;
};

}  // namespace Pelorix
