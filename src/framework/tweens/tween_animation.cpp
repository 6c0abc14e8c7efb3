/*
 * Registers the authored fields of an animation record, which is plain data and moves nothing
 * itself. TweenObject reads the mode of the position, rotation and scale channels, takes the
 * values that belong to each mode, and applies one shared set of timing and easing to all of them.
 * A record can also name the tag of the animation that follows it, which is how several records
 * form a chain.
 */
#include "framework/tweens/tween_animation.h"

#include "engine/reflect/type.h"

namespace Pelorix {

// The parameter's type is qualified because the struct has a member called Type, which would hide
// the class template here. OnStartAction and OnCompleteAction are not registered, so they can only
// be set from code.
void TweenAnimation::Describe(Pelorix::Type<TweenAnimation>& type) {
  // Some registered names differ from their members, such as "_type" for Type and "_durationMin"
  // for DurationMin. A new mode needs its enum value, its value fields, their registration here
  // and a case in TweenObject's switch for that channel.
  type.Field("_type", &TweenAnimation::Type)
      .Field("_position", &TweenAnimation::Position)
      .Field("PositionLocalOffsetFrom", &TweenAnimation::PositionLocalOffsetFrom)
      .Field("PositionLocalOffsetTo", &TweenAnimation::PositionLocalOffsetTo)
      .Field("PositionLocalToValue", &TweenAnimation::PositionLocalToValue)
      .Field("PositionLocalFrom", &TweenAnimation::PositionLocalFrom)
      .Field("PositionLocalTo", &TweenAnimation::PositionLocalTo)
      .Field("PositionGlobalOffsetFrom", &TweenAnimation::PositionGlobalOffsetFrom)
      .Field("PositionGlobalOffsetTo", &TweenAnimation::PositionGlobalOffsetTo)
      .Field("PositionGlobalToPos", &TweenAnimation::PositionGlobalToPos)
      .Field("PositionGlobalFrom", &TweenAnimation::PositionGlobalFrom)
      .Field("PositionGlobalTo", &TweenAnimation::PositionGlobalTo)
      .Field("_rotation", &TweenAnimation::Rotation)
      .Field("RotationLocalOffset", &TweenAnimation::RotationLocalOffset)
      .Field("RotationLocalFrom", &TweenAnimation::RotationLocalFrom)
      .Field("RotationLocalTo", &TweenAnimation::RotationLocalTo)
      .Field("RotationLocalToValue", &TweenAnimation::RotationLocalToValue)
      .Field("RotationLocalAroundAxis", &TweenAnimation::RotationLocalAroundAxis)
      .Field("RotationLocalAroundAxisAdd", &TweenAnimation::RotationLocalAroundAxisAdd)
      .Field("RotationGlobalToRot", &TweenAnimation::RotationGlobalToRot)
      .Field("_scale", &TweenAnimation::Scale)
      .Field("ScaleLocalOffsetFrom", &TweenAnimation::ScaleLocalOffsetFrom)
      .Field("ScaleLocalOffsetTo", &TweenAnimation::ScaleLocalOffsetTo)
      .Field("ScaleLocalToValue", &TweenAnimation::ScaleLocalToValue)
      .Field("ScaleLocalFrom", &TweenAnimation::ScaleLocalFrom)
      .Field("ScaleLocalTo", &TweenAnimation::ScaleLocalTo)
      .Field("ScaleLocalXTo", &TweenAnimation::ScaleLocalXTo)
      .Field("ScaleLocalYTo", &TweenAnimation::ScaleLocalYTo)
      .Field("ScaleLocalZTo", &TweenAnimation::ScaleLocalZTo)
      .Field("Easing", &TweenAnimation::Easing)
      .Field("_randomDuration", &TweenAnimation::RandomDuration)
      .Field("_durationMin", &TweenAnimation::DurationMin)
      .Field("_durationMax", &TweenAnimation::DurationMax)
      .Field("Duration", &TweenAnimation::Duration)
      .Field("_randomDelay", &TweenAnimation::RandomDelay)
      .Field("_delayMin", &TweenAnimation::DelayMin)
      .Field("_delayMax", &TweenAnimation::DelayMax)
      .Field("Delay", &TweenAnimation::Delay)
      .Field("Repeat", &TweenAnimation::Repeat)
      .Field("RepeatCount", &TweenAnimation::RepeatCount)
      .Field("PingPong", &TweenAnimation::PingPong)
      .Field("PingPongCount", &TweenAnimation::PingPongCount)
      .Field("OnCompleteAnimation", &TweenAnimation::OnCompleteAnimation)
      .Field("OnCompleteAnimationDelay", &TweenAnimation::OnCompleteAnimationDelay);
}

}  // namespace Pelorix
