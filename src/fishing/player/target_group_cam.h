#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Pelorix {

class FollowCamera;
class TargetGroup;

// Lets the rod and the lure tell the world's follow camera what to frame and how lazily. Without such a
// camera every call does nothing.
class TargetGroupCam : public Component {
 public:
  // The camera leaves room round it, and `extraRoom` more for one that moves about.
  static void AddTarget(const Ref<SceneObject>& target, float extraRoom = 0);
  static void RemoveTarget(const Ref<SceneObject>& target);
  // Also stops the ramp that was started last.
  static void SetDamping(float value);
  // The ramp is a routine of `host`, and leaves earlier ramps running.
  static void SetSmoothDamping(float value, float lerpDuration, const Ref<Component>& host);
  static void SetPriority(int priority);

 private:
  void Wake() override;
  void Enabling() override;
  void OnCharacterSpawned(const Ref<SceneObject>& character);
  static Routine RampDamping(float value, float lerpDuration);

  static inline Ref<TargetGroup> _targetGroup;
  static inline Ref<FollowCamera> _virtualCamera;
  static inline Ref<SceneObject> _player;
  static inline RoutineHandle _ramp;
  static inline std::vector<Ref<SceneObject>> _currentTargets;
};

}  // namespace Pelorix
