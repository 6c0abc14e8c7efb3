/*
 * Runs tweens from a single list that owns them, while a Tween is a handle that may outlive its
 * entry. Begin appends an entry, the setters change it through With, and AdvanceTweens steps it
 * once a frame until it ends. Cancelling only marks an entry as ended; entries are removed after
 * the pass, so callbacks may start and cancel tweens freely while the list is being walked.
 */
#include "engine/animation/tween.h"

#include "engine/animation/animated_property.h"
#include "engine/core/log.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/game_time.h"

namespace Pelorix {

struct RunningTween {
  uint64_t id = 0;
  Ref<SceneObject> object;
  std::optional<AnyRef> listener;
  std::function<Vec3(SceneObject&)> read;
  std::function<void(SceneObject&, const Vec3&)> write;
  std::optional<Vec3> from;
  Vec3 to{0};
  float seconds = 0;
  float delay = 0;
  Curve ease;
  bool realTime = false;
  // A leg is one way, there or back. Negative for no end.
  int legs = 1;
  bool pingPong = false;
  std::function<void()> onStart;
  std::function<void(float)> onUpdate;
  std::function<void()> onComplete;

  double elapsed = 0;
  bool started = false;
  bool ended = false;

  // A tween also stops, without completing, when its object or the listener it is tied to is gone.
  bool IsRunning() const { return !ended && object && (!listener || *listener); }

  void Advance() {
    elapsed += realTime ? GameTime::RealDelta() : GameTime::Delta();
    if (elapsed < delay) return;
    if (!std::exchange(started, true) && onStart) onStart();
    // The start callback may have cancelled the tween or destroyed its object, which the next
    // lines use.
    if (!IsRunning()) return;
    // Read after the delay, so the motion starts from wherever the object is by then, unless From
    // gave a start.
    if (!from) from = read(*object);

    // Without a duration all legs count as done at once. An endless tween then stays at 0 legs and
    // never finishes.
    const double legsDone = seconds > 0 ? (elapsed - delay) / seconds : std::max(legs, 0);
    const bool finished = legs >= 0 && legsDone >= legs;
    // The end needs a value of its own, since the remainder of a whole number of legs is 0. Going
    // there and back ends at the start.
    Show(finished ? (pingPong ? 0 : 1) : ShareOfLeg(legsDone));
    if (!finished || !IsRunning()) return;
    // Set before the callback, so that code called from it already sees the tween as over.
    ended = true;
    if (onComplete) onComplete();
  }

  float ShareOfLeg(double legsDone) const {
    // Going there and back repeats every two legs: 1.25 legs leave 1.25, which is folded to 0.75
    // on the way back.
    const auto share = static_cast<float>(std::fmod(legsDone, pingPong ? 2 : 1));
    return share > 1 ? 2 - share : share;
  }

  void Show(float share) const {
    const float progress = ease.Evaluate(share);
    // Interpolating would miss the target by a rounding error.
    const Vec3 value = progress == 1 ? to : LerpUnclamped(*from, to, progress);
    if (write) write(*object, value);
    if (onUpdate) onUpdate(value.x);
  }
};

namespace {

std::vector<std::shared_ptr<RunningTween>> tweens;

void AdvanceTweens() {
  // Callbacks append to the list; those tweens take their first step in the next frame.
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    // The reference stays valid when a callback makes the list grow, because the list holds
    // pointers to the tweens.
    RunningTween& tween = *tweens[i];
    if (!tween.IsRunning()) continue;
    try {
      tween.Advance();
    } catch (...) {
      // A tween that throws is dropped, so it neither stops the others nor throws again in the
      // next frame.
      tween.ended = true;
      ReportEscapedError(tween.object.Target());
    }
  }
  std::erase_if(tweens, [](const auto& tween) { return !tween->IsRunning(); });
}

const FrameSystem kTweens(FramePhase::Animation, &AdvanceTweens);

// The same rotation, in the angles that are nearest to `goal`.
Vec3 EulerNear(const Quat& rotation, const Vec3& goal) {
  Vec3 angles = ToEuler(rotation);
  // With a goal of 350, an angle of 10 becomes 370, so the turn covers 20 degrees and not 340.
  for (int axis = 0; axis < 3; ++axis) angles[axis] = goal[axis] - DeltaAngle(angles[axis], goal[axis]);
  return angles;
}

Vec3 WithAxis(Vec3 vector, int axis, float value) {
  vector[Clamp(axis, 0, 2)] = value;
  return vector;
}

Vec3 AxisOf(const Vec3& vector, int axis) { return Vec3(vector[Clamp(axis, 0, 2)]); }

}  // namespace

Tween Tween::Begin(const Ref<SceneObject>& object, const Vec3& to, float seconds, Reader read, Writer write) {
  // Ids start at 1, which leaves 0 for Id to return when the tween is gone.
  static uint64_t lastId = 0;
  return Tween(tweens.emplace_back(new RunningTween{.id = ++lastId,
                                                    .object = object,
                                                    .read = std::move(read),
                                                    .write = std::move(write),
                                                    .to = to,
                                                    .seconds = seconds}));
}

Tween Tween::Move(const Ref<SceneObject>& object, const Vec3& to, float seconds) {
  return Begin(object, to, seconds, &SceneObject::Position, &SceneObject::SetPosition);
}

Tween Tween::MoveLocal(const Ref<SceneObject>& object, const Vec3& to, float seconds) {
  return Begin(object, to, seconds, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition);
}

Tween Tween::MoveLocalAxis(const Ref<SceneObject>& object, int axis, float to, float seconds) {
  return Begin(
      object, Vec3(to), seconds, [axis](SceneObject& moved) { return AxisOf(moved.LocalPosition(), axis); },
      [axis](SceneObject& moved, const Vec3& value) {
        // The other axes are read afresh at every step, so separate tweens can drive them at the
        // same time.
        moved.SetLocalPosition(WithAxis(moved.LocalPosition(), axis, value.x));
      });
}

Tween Tween::Rotate(const Ref<SceneObject>& object, const Vec3& toDegrees, float seconds) {
  return Begin(
      object, toDegrees, seconds,
      [toDegrees](SceneObject& turned) { return EulerNear(turned.Rotation(), toDegrees); },
      [](SceneObject& turned, const Vec3& degrees) { turned.SetRotation(FromEuler(degrees)); });
}

Tween Tween::RotateLocal(const Ref<SceneObject>& object, const Vec3& toDegrees, float seconds) {
  return Begin(
      object, toDegrees, seconds,
      [toDegrees](SceneObject& turned) { return EulerNear(turned.LocalRotation(), toDegrees); },
      [](SceneObject& turned, const Vec3& degrees) { turned.SetLocalRotation(FromEuler(degrees)); });
}

Tween Tween::RotateAroundLocal(const Ref<SceneObject>& object, const Vec3& axis, float degrees,
                               float seconds) {
  // The first step stores the rotation, and every step turns from it by the whole angle, so
  // rounding errors do not add up. The angle is not wrapped: 720 degrees make two full turns.
  auto turn = [axis, start = std::optional<Quat>()](SceneObject& turned, const Vec3& angle) mutable {
    if (!start) start = turned.LocalRotation();
    turned.SetLocalRotation(*start * AngleAxis(angle.x, axis));
  };
  // There is no reader, so From must supply the start.
  return Begin(object, Vec3(degrees), seconds, nullptr, turn).From(Vec3(0));
}

Tween Tween::Scale(const Ref<SceneObject>& object, const Vec3& to, float seconds) {
  return Begin(object, to, seconds, &SceneObject::LocalScale, &SceneObject::SetLocalScale);
}

Tween Tween::ScaleAxis(const Ref<SceneObject>& object, int axis, float to, float seconds) {
  return Begin(
      object, Vec3(to), seconds, [axis](SceneObject& scaled) { return AxisOf(scaled.LocalScale(), axis); },
      [axis](SceneObject& scaled, const Vec3& value) {
        scaled.SetLocalScale(WithAxis(scaled.LocalScale(), axis, value.x));
      });
}

Tween Tween::Fade(const Ref<SceneObject>& object, float to, float seconds) {
  const std::optional<AnimatedProperty> alpha = AnimatedProperty::Find(*object, "", "alpha");
  // Found when the tween is made, so a missing alpha is reported to the caller and not in a later
  // frame.
  if (!alpha) throw EngineError(object->Path() + " has nothing to fade");
  return Begin(
      object, Vec3(to), seconds, [alpha](SceneObject&) { return Vec3(alpha->read().x); },
      [alpha](SceneObject&, const Vec3& value) { alpha->write(Vec4(value.x)); });
}

Tween Tween::Number(const Ref<SceneObject>& object, float from, float to, float seconds) {
  // Nothing is written to the object, which only bounds the tween's life; the number reaches the
  // caller through OnUpdate.
  return Begin(object, Vec3(to), seconds, nullptr, nullptr).From(Vec3(from));
}

Tween Tween::Find(uint64_t id) {
  const auto found = std::ranges::find(tweens, id, &RunningTween::id);
  return found == tweens.end() ? Tween() : Tween(*found);
}

bool Tween::IsTweening(const Ref<SceneObject>& object) {
  return std::ranges::any_of(
      tweens, [&](const auto& tween) { return tween->object == object && tween->IsRunning(); });
}

void Tween::CancelAll(const Ref<SceneObject>& object) {
  // Keeps the mark on tweens that had already ended.
  for (const auto& tween : tweens) tween->ended |= tween->object == object;
}

uint64_t Tween::Id() const {
  const auto tween = _tween.lock();
  return tween ? tween->id : 0;
}

bool Tween::IsRunning() const {
  const auto tween = _tween.lock();
  return tween && tween->IsRunning();
}

Wait Tween::operator co_await() const {
  // Waits for the tween to stop for whatever reason, so cancelling it also resumes the waiter.
  return Until([tween = *this] { return !tween.IsRunning(); });
}

template <class Field, class Setting>
Tween Tween::With(Field RunningTween::* field, Setting setting) const {
  // Does nothing once the tween has been removed, so a handle kept too long can still be used.
  // Returning the handle lets settings be chained.
  if (const auto tween = _tween.lock()) (*tween).*field = std::move(setting);
  return *this;
}

void Tween::Cancel() const { With(&RunningTween::ended, true); }
Tween Tween::From(const Vec3& start) const { return With(&RunningTween::from, start); }
Tween Tween::SetDelay(float seconds) const { return With(&RunningTween::delay, std::max(seconds, 0.0f)); }
Tween Tween::SetEase(Curve ease) const { return With(&RunningTween::ease, std::move(ease)); }
Tween Tween::SetRealTime(bool realTime) const { return With(&RunningTween::realTime, realTime); }
Tween Tween::TiedTo(const Object* listener) const { return With(&RunningTween::listener, AnyRef(listener)); }

Tween Tween::SetRepeat(int count) const {
  // A negative count stays negative and repeats without end. Both fields are set here and in
  // SetPingPong, so the later call of the two decides.
  return With(&RunningTween::pingPong, false).With(&RunningTween::legs, count == 0 ? 1 : count);
}

Tween Tween::SetPingPong(int cycles) const {
  // One cycle is two legs, so 3 cycles give 6. The number is always even, which is why a finished
  // tween is back at its start.
  return With(&RunningTween::pingPong, true).With(&RunningTween::legs, cycles == 0 ? 2 : 2 * cycles);
}

Tween Tween::OnStart(std::function<void()> callback) const {
  return With(&RunningTween::onStart, std::move(callback));
}

Tween Tween::OnUpdate(std::function<void(float)> callback) const {
  return With(&RunningTween::onUpdate, std::move(callback));
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  return With(&RunningTween::onComplete, std::move(callback));
}

}  // namespace Pelorix
