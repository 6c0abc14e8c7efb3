#pragma once

#include <functional>

#include "engine/animation/curve.h"

namespace Pelorix {

template <class T>
class Type;

// One authored animation of an object's transform. Each of the three channels has a mode, and each mode reads
// the fields that are named after it. All channels share the timing.
struct TweenAnimation {
  // A tag only selects a record; it implies no motion.
  NESTED_ENUM(TYPE, NONE, CUSTOM, MOVE_UP, MOVE_DOWN, MOVE_LEFT, MOVE_RIGHT, ROTATE_UP, ROTATE_DOWN,
              ROTATE_LEFT, ROTATE_RIGHT, SCALE_UP, SCALE_DOWN, PULSE, APPEAR, DISAPPEAR, OPEN, CLOSE);
  NESTED_ENUM(POSITION_ANIMATION_TYPE, NONE, LOCAL_OFFSET_FROM, LOCAL_OFFSET_TO, LOCAL_TO, LOCAL,
              GLOBAL_OFFSET_FROM, GLOBAL_OFFSET_TO, GLOBAL_TO, GLOBAL);
  NESTED_ENUM(ROTATION_ANIMATION_TYPE, NONE, LOCAL_ROTATION_OFFSET, LOCAL, LOCAL_AROUND_AXIS, LOCAL_TO,
              GLOBAL_TO);
  NESTED_ENUM(SCALE_ANIMATION_TYPE, NONE, LOCAL_OFFSET_FROM, LOCAL_OFFSET_TO, LOCAL_TO, LOCAL, LOCAL_X_TO,
              LOCAL_Y_TO, LOCAL_Z_TO);

  static void Describe(Pelorix::Type<TweenAnimation>& type);

  // From the fixed values, never the random ones.
  float GetTotalDuration() const {
    return Delay + Duration * static_cast<float>(PingPong ? PingPongCount : 1);
  }

  TYPE Type = TYPE::NONE;

  POSITION_ANIMATION_TYPE Position = POSITION_ANIMATION_TYPE::NONE;
  Vec3 PositionLocalOffsetFrom{0};
  Vec3 PositionLocalOffsetTo{0};
  Vec3 PositionLocalToValue{0};
  Vec3 PositionLocalFrom{0};
  Vec3 PositionLocalTo{0};
  Vec3 PositionGlobalOffsetFrom{0};
  Vec3 PositionGlobalOffsetTo{0};
  Vec3 PositionGlobalToPos{0};
  Vec3 PositionGlobalFrom{0};
  Vec3 PositionGlobalTo{0};

  ROTATION_ANIMATION_TYPE Rotation = ROTATION_ANIMATION_TYPE::NONE;
  Vec3 RotationLocalOffset{0};
  Vec3 RotationLocalFrom{0};
  Vec3 RotationLocalTo{0};
  Vec3 RotationLocalToValue{0};
  Vec3 RotationLocalAroundAxis{0};
  float RotationLocalAroundAxisAdd = 0;
  Vec3 RotationGlobalToRot{0};

  SCALE_ANIMATION_TYPE Scale = SCALE_ANIMATION_TYPE::NONE;
  Vec3 ScaleLocalOffsetFrom{0};
  Vec3 ScaleLocalOffsetTo{0};
  Vec3 ScaleLocalToValue{0};
  Vec3 ScaleLocalFrom{0};
  Vec3 ScaleLocalTo{0};
  float ScaleLocalXTo = 0;
  float ScaleLocalYTo = 0;
  float ScaleLocalZTo = 0;

  Curve Easing = Ease::OutBack;
  bool RandomDuration = false;
  float DurationMin = 0;
  float DurationMax = 0;
  float Duration = 0;
  bool RandomDelay = false;
  float DelayMin = 0;
  float DelayMax = 0;
  float Delay = 0;

  bool Repeat = false;
  int RepeatCount = 0;
  bool PingPong = false;
  // -1 never ends.
  int PingPongCount = 0;

  TYPE OnCompleteAnimation = TYPE::NONE;
  float OnCompleteAnimationDelay = 0;
  std::function<void()> OnStartAction;
  std::function<void()> OnCompleteAction;
};

}  // namespace Pelorix
