#pragma once

#include <optional>
#include <string>

#include "fishing/rod/rod_base.h"

namespace Pelorix {

class SpriteRenderer;

// The player's rod. At a shore it sweeps a marker along its aim points, and a cast throws the lure to
// wherever the marker is.
class Rod : public RodBase {
 public:
  // True when aiming begins, false when the player turns away from the water.
  static inline Event<bool> OnPlayerEntersShore;
  // These two come one after the other, before the new lure exists.
  static inline Event<> OnCastingLure;
  static inline Event<> OnCastingEnded;
  // Whatever the outcome; also at the end of a duel, but not after a cast on to the ground.
  static inline Event<> OnFishingEnded;
  // The tutorial asks for a cast on the ripples, and the marker was not on one.
  static inline Event<> OnCastRefused;

  static void Describe(Type<Rod>& type);

  // The lure in flight or in the water.
  static Ref<SceneObject> GetCurrentLure() { return _currentLure; }
  // Zero without a lure.
  static Vec3 GetLurePosition() { return _currentLure ? _currentLure->Position() : Vec3(0); }

  bool IsAiming() const { return _playerIsNearWater && !_currentLure; }
  // Where a cast would land now.
  Vec3 AimPosition() const;
  // The far end of the aim's line, while the line is shown.
  std::optional<Vec3> ShownAimEnd() const;
  // Also colours the aim points.
  bool PlayerIsNearWater() const { return IsWaterAhead(_rodTargetPoints); }

  void CastLure();
  void EndFishing();

 private:
  void Wake() override;
  void Enabling() override;
  void Frame() override;

  void ButtonPressed(const std::string& key);
  void GiveUp();
  void BeginAiming();
  void StopAiming();
  void SetRodAimVisible(bool value, bool force);
  Ref<SceneObject> FarthestPoint() const;
  void FrameTheAim() const;
  void DestroyLure();
  void DropEverything();

  void OnLureWaterCollision();
  void OnLureGroundCollision();
  void OnDuelAccepted();
  void OnDuelLoadResults();
  void OnTutorialFishingEnabled(bool enabled) { _aimingEnabled = _shoreIsAssumed = enabled; }
  void OnTutorialCompleted();

  Routine AimTargetAnimation();
  Routine ZoomOutWhenStill();

  static inline Ref<SceneObject> _currentLure;

  Ref<SpriteRenderer> _targetPointAim;
  Ref<SpriteRenderer> _targetPointAimBackground;
  AimRow _rodTargetPoints;
  bool _playerIsFishing = false;
  bool _playerIsNearWater = false;
  bool _rodAimVisible = false;
  bool _aimingEnabled = false;
  // The tutorial lights the cast button wherever the player stands.
  bool _shoreIsAssumed = false;
  bool _fishIsFlying = false;
  RoutineHandle _sweep;
  RoutineHandle _zoom;
  RoutineHandle _throw;
};

}  // namespace Pelorix
