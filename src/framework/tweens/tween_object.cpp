/*
 * Plays authored transform animations on the owner, one record at a time. Animate captures the
 * initial pose on its first run, optionally restores it, and starts up to three tweens, for
 * position, rotation and scale, that share one duration, delay and easing. The first tween reports
 * the beginning and the last one the end, which either plays the follow-up record or runs the
 * completion actions and may switch the object off. The state shared along this path is
 * _animation, the current record, and _animating, which blocks a second start.
 */
#include "framework/tweens/tween_object.h"

#include "engine/animation/tween.h"
#include "engine/engine.h"
#include "engine/reflect/content_check.h"
#include "engine/ui/canvas_group.h"

namespace Pelorix {

namespace {

using Tag = TweenAnimation::TYPE;
using PositionMode = TweenAnimation::POSITION_ANIMATION_TYPE;
using RotationMode = TweenAnimation::ROTATION_ANIMATION_TYPE;
using ScaleMode = TweenAnimation::SCALE_ANIMATION_TYPE;

// The modes with a start of their own jump there at once, before any delay.
Tween StartPosition(SceneObject& object, const TweenAnimation& record, float seconds) {
  // Both positions are read before any jump, as the offset modes measure from where the object is
  // now. With a local x of 10 and an offset of -3, LOCAL_OFFSET_FROM jumps to 7 and moves to 10,
  // while LOCAL_OFFSET_TO moves from 10 to 7.
  const Vec3 local = object.LocalPosition();
  const Vec3 world = object.Position();
  auto jumpLocal = [&](const Vec3& from, const Vec3& to) {
    object.SetLocalPosition(from);
    return Tween::MoveLocal(object, to, seconds);
  };
  auto jumpWorld = [&](const Vec3& from, const Vec3& to) {
    object.SetPosition(from);
    return Tween::Move(object, to, seconds);
  };
  switch (record.Position) {
    case PositionMode::LOCAL_OFFSET_FROM:
      return jumpLocal(local + record.PositionLocalOffsetFrom, local);
    case PositionMode::LOCAL_OFFSET_TO:
      return Tween::MoveLocal(object, local + record.PositionLocalOffsetTo, seconds);
    case PositionMode::LOCAL_TO:
      return Tween::MoveLocal(object, record.PositionLocalToValue, seconds);
    case PositionMode::LOCAL:
      return jumpLocal(record.PositionLocalFrom, record.PositionLocalTo);
    case PositionMode::GLOBAL_OFFSET_FROM:
      return jumpWorld(world + record.PositionGlobalOffsetFrom, world);
    case PositionMode::GLOBAL_OFFSET_TO:
      return Tween::Move(object, world + record.PositionGlobalOffsetTo, seconds);
    case PositionMode::GLOBAL_TO:
      return Tween::Move(object, record.PositionGlobalToPos, seconds);
    case PositionMode::GLOBAL:
      return jumpWorld(record.PositionGlobalFrom, record.PositionGlobalTo);
    default:
      // An empty tween is not running, which is how StartTweens recognises and drops an unused
      // channel.
      return {};
  }
}

Tween StartRotation(SceneObject& object, const TweenAnimation& record, float seconds) {
  const Vec3 angles = ToEuler(object.LocalRotation());
  switch (record.Rotation) {
    case RotationMode::LOCAL_ROTATION_OFFSET:
      return Tween::RotateLocal(object, angles + record.RotationLocalOffset, seconds).From(angles);
    case RotationMode::LOCAL:
      object.SetLocalRotation(FromEuler(record.RotationLocalFrom));
      // Many Euler triples describe the same rotation, so the authored start is passed on as
      // numbers instead of being left to be read back from the object.
      return Tween::RotateLocal(object, record.RotationLocalTo, seconds).From(record.RotationLocalFrom);
    case RotationMode::LOCAL_AROUND_AXIS:
      return Tween::RotateAroundLocal(object, record.RotationLocalAroundAxis,
                                      record.RotationLocalAroundAxisAdd, seconds);
    case RotationMode::LOCAL_TO:
      return Tween::RotateLocal(object, record.RotationLocalToValue, seconds);
    case RotationMode::GLOBAL_TO:
      return Tween::Rotate(object, record.RotationGlobalToRot, seconds);
    default:
      return {};
  }
}

Tween StartScale(SceneObject& object, const TweenAnimation& record, float seconds) {
  const Vec3 scale = object.LocalScale();
  auto jump = [&](const Vec3& from, const Vec3& to) {
    object.SetLocalScale(from);
    return Tween::Scale(object, to, seconds);
  };
  switch (record.Scale) {
    case ScaleMode::LOCAL_OFFSET_FROM:
      // Offsets are added, not multiplied: a scale of 1 with an offset of 0.5 starts at 1.5 and
      // returns to 1.
      return jump(scale + record.ScaleLocalOffsetFrom, scale);
    case ScaleMode::LOCAL_OFFSET_TO:
      return Tween::Scale(object, scale + record.ScaleLocalOffsetTo, seconds);
    case ScaleMode::LOCAL_TO:
      return Tween::Scale(object, record.ScaleLocalToValue, seconds);
    case ScaleMode::LOCAL:
      return jump(record.ScaleLocalFrom, record.ScaleLocalTo);
    case ScaleMode::LOCAL_X_TO:
      // The axis goes by index: 0 is x, 1 is y and 2 is z.
      return Tween::ScaleAxis(object, 0, record.ScaleLocalXTo, seconds);
    case ScaleMode::LOCAL_Y_TO:
      return Tween::ScaleAxis(object, 1, record.ScaleLocalYTo, seconds);
    case ScaleMode::LOCAL_Z_TO:
      return Tween::ScaleAxis(object, 2, record.ScaleLocalZTo, seconds);
    default:
      return {};
  }
}

}  // namespace

REGISTER_TYPE(TweenObject);

void TweenObject::Describe(Type<TweenObject>& type) {
  type.Optional("_canvasGroup", &TweenObject::_canvasGroup)
      .Field("_canvasGroupAlphaBeforeAnimation", &TweenObject::_canvasGroupAlphaBeforeAnimation)
      .Field("_canvasGroupAlphaDuringAnimation", &TweenObject::_canvasGroupAlphaDuringAnimation)
      .Field("_onEnableAnimate", &TweenObject::_onEnableAnimate)
      .Field("_onEnableResetToInitState", &TweenObject::_onEnableResetToInitState)
      .Field("_resetToInitStateBeforeAnimation", &TweenObject::_resetToInitStateBeforeAnimation)
      .Field("_ignoreTimescale", &TweenObject::_ignoreTimescale)
      .Field("_disableObjectOnAnimationComplete", &TweenObject::_disableObjectOnAnimationComplete)
      .Field("_disableDelay", &TweenObject::_disableDelay)
      .Field("_defaultAnimation", &TweenObject::_defaultAnimation)
      .Field("_animations", &TweenObject::_animations);
}

// Gathers the default tag and every follow-up tag, then reports those without a record. NONE means
// that nothing is wanted. A missing tag that two records name is reported twice.
void TweenObject::Check(ContentCheck& check) const {
  std::vector<Tag> wanted = {_defaultAnimation};
  for (const auto& animation : _animations) {
    if (animation) wanted.push_back(animation->OnCompleteAnimation);
  }
  for (Tag tag : wanted) {
    if (tag != Tag::NONE && !GetAnimation(tag))
      check.Problem(fmt::format("it has no animation {}", EnumName(tag)));
  }
}

void TweenObject::Init() {
  // The pose is captured once, so later runs cannot replace it with one that an animation has left
  // behind.
  if (std::exchange(_initialized, true)) return;
  _initLocalPosition = Owner().LocalPosition();
  _initLocalRotation = Owner().LocalRotation();
  _initLocalScale = Owner().LocalScale();
}

void TweenObject::Animate(int index) {
  // An index out of range becomes null, which the other overload ignores.
  Animate(index >= 0 && index < Count(_animations) ? _animations.at(index) : nullptr);
}

void TweenObject::Animate(const Shared<TweenAnimation>& animation) {
  Init();
  // A call during a running animation is dropped, not queued; StopAnimation has to come first to
  // replace it.
  if (!animation || _animating) return;
  _animation = animation;
  _animating = true;
  SetAlpha(_canvasGroupAlphaBeforeAnimation);
  // This must precede StartTweens, whose offset modes take the current pose as their base.
  if (_resetToInitStateBeforeAnimation) RestoreChannels(*animation);
  StartTweens(*animation);
}

void TweenObject::StopAnimation(bool reset) {
  // The tweens go first, because their callbacks read through _animation, which is null from the
  // next line on.
  Tween::CancelAll(Owner());
  _animation = nullptr;
  _animating = false;
  if (reset) Reset();
}

// The first record with the tag wins, so a later duplicate is never returned. Empty entries are
// skipped.
Shared<TweenAnimation> TweenObject::GetAnimation(Tag type) const {
  for (const auto& animation : _animations) {
    if (animation && animation->Type == type) return animation;
  }
  return nullptr;
}

Shared<TweenAnimation> TweenObject::GetDefaultAnimation() const {
  // NONE is tested apart, since GetAnimation would otherwise return a record that was left without
  // a tag.
  return _defaultAnimation == Tag::NONE ? nullptr : GetAnimation(_defaultAnimation);
}

void TweenObject::Reset() {
  // Before Init there is no captured pose to go back to.
  if (!_initialized) return;
  Owner().SetLocalPosition(_initLocalPosition);
  Owner().SetLocalRotation(_initLocalRotation);
  Owner().SetLocalScale(_initLocalScale);
}

void TweenObject::ResetToInitState() {
  // Restores just the channels that the latest record uses, whereas Reset puts back all three.
  if (!_animation) return;
  SetAlpha(_canvasGroupAlphaBeforeAnimation);
  RestoreChannels(*_animation);
}

void TweenObject::Enabling() {
  // The reset comes first, so that an animation started on enabling begins from the captured pose.
  if (_onEnableResetToInitState) Reset();
  if (_onEnableAnimate) Animate();
}

void TweenObject::RestoreChannels(const TweenAnimation& animation) {
  if (animation.Position != PositionMode::NONE) Owner().SetLocalPosition(_initLocalPosition);
  if (animation.Rotation != RotationMode::NONE) Owner().SetLocalRotation(_initLocalRotation);
  if (animation.Scale != ScaleMode::NONE) Owner().SetLocalScale(_initLocalScale);
}

void TweenObject::SetAlpha(float alpha) {
  if (_canvasGroup) _canvasGroup->SetAlpha(alpha);
}

void TweenObject::StartTweens(const TweenAnimation& animation) {
  // Duration and delay are drawn once for all channels; separate draws would let them end at
  // different times.
  const float seconds = animation.RandomDuration ? Random::Range(animation.DurationMin, animation.DurationMax)
                                                 : animation.Duration;
  const float delay =
      animation.RandomDelay ? Random::Range(animation.DelayMin, animation.DelayMax) : animation.Delay;
  // The braces are evaluated left to right, so the order is position, rotation, scale. The modes
  // that jump do so here.
  std::vector tweens = {StartPosition(Owner(), animation, seconds),
                        StartRotation(Owner(), animation, seconds), StartScale(Owner(), animation, seconds)};
  std::erase_if(tweens, [](const Tween& tween) { return !tween.IsRunning(); });
  if (tweens.empty()) return;

  for (const Tween& tween : tweens) {
    tween.TiedTo(this).SetRealTime(_ignoreTimescale).SetDelay(delay).SetEase(animation.Easing);
    if (animation.Repeat) tween.SetRepeat(animation.RepeatCount);
    if (animation.PingPong) tween.SetPingPong(animation.PingPongCount);
  }
  // They all end in one frame, in this order. Only the last reports it, so every channel has arrived by then
  // and nothing of this run is left to disturb the next.
  tweens.front().OnStart([this] { OnTweensBegan(); });
  tweens.back().OnComplete([this] { OnTweensCompleted(); });
}

// Callbacks are copied before they are called, as they may replace themselves.
void TweenObject::OnTweensBegan() {
  // The local copy keeps the record at hand for the second callback, even if the first one calls
  // StopAnimation and clears _animation.
  const Shared<TweenAnimation> begun = _animation;
  SetAlpha(_canvasGroupAlphaDuringAnimation);
  if (const auto action = OnStartAction) action(*this);
  if (const auto action = begun->OnStartAction) action();
}

void TweenObject::OnTweensCompleted() {
  const Shared<TweenAnimation> finished = _animation;
  // Cleared before anything else runs, because Animate refuses to start while it is set, and both
  // the follow-up and the callbacks may call it.
  _animating = false;
  // A record with a follow-up skips the completion actions and the switching off. In a chain of
  // OPEN, then PULSE with no follow-up, they run once, after PULSE, with PULSE's own
  // OnCompleteAction.
  if (finished->OnCompleteAnimation != Tag::NONE) return PlayFollowUp(*finished);

  if (const auto action = OnCompleteAction) action(*this);
  if (const auto action = finished->OnCompleteAction) action();
  if (!_disableObjectOnAnimationComplete) return;
  // If a callback has already deactivated the object, the delay is skipped and it is switched off
  // at once.
  if (_disableDelay > 0 && Owner().IsActiveInHierarchy()) {
    CallAfter(_disableDelay, [this] { SwitchOff(); });
  } else {
    SwitchOff();
  }
}

void TweenObject::PlayFollowUp(const TweenAnimation& finished) {
  Tween::CancelAll(Owner());
  if (finished.OnCompleteAnimationDelay <= 0) return Animate(finished.OnCompleteAnimation);
  // This tween is only a timer, and its value is not used. As it belongs to the owner,
  // StopAnimation cancels a pending follow-up too. The tag is copied into the callback, because
  // the reference to the finished record may not last that long.
  Tween::Number(Owner(), 0, 1, finished.OnCompleteAnimationDelay)
      .TiedTo(this)
      .SetRealTime(_ignoreTimescale)
      .OnComplete([this, next = finished.OnCompleteAnimation] { Animate(next); });
}

void TweenObject::SwitchOff() {
  // _animation still holds the finished record here, which tells the reset what to restore. The
  // pose goes back before the object is deactivated, so it is in place when the object is next
  // shown.
  ResetToInitState();
  Owner().SetActive(false);
}

}  // namespace Pelorix
