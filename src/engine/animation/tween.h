#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/animation/curve.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/wait.h"

namespace Pelorix {

struct RunningTween;

// Changes something of an object over time, by default linearly and on game time:
//   Tween::Scale(_icon, Vec3(1), 0.5f).SetEase(Ease::OutBack).TiedTo(this).OnComplete([this] { Count(); });
// It starts from whatever it finds when its delay is over, runs on while the object is inactive, and ends
// silently when the object is destroyed. Callbacks may start and cancel any tween. This class is only a
// handle: dropping it leaves the tween running, and one that is empty or has ended does nothing.
class Tween {
 public:
  static constexpr int kForever = -1;

  static Tween Move(const Ref<SceneObject>& object, const Vec3& to, float seconds);
  static Tween MoveLocal(const Ref<SceneObject>& object, const Vec3& to, float seconds);
  // Axis 0 is x, 1 is y and 2 is z. The other two are left alone.
  static Tween MoveLocalAxis(const Ref<SceneObject>& object, int axis, float to, float seconds);
  // Each Euler angle turns the shorter way round, unless From gives the start.
  static Tween Rotate(const Ref<SceneObject>& object, const Vec3& toDegrees, float seconds);
  static Tween RotateLocal(const Ref<SceneObject>& object, const Vec3& toDegrees, float seconds);
  static Tween RotateAroundLocal(const Ref<SceneObject>& object, const Vec3& axis, float degrees,
                                 float seconds);
  static Tween Scale(const Ref<SceneObject>& object, const Vec3& to, float seconds);
  static Tween ScaleAxis(const Ref<SceneObject>& object, int axis, float to, float seconds);
  // The alpha of the object's canvas group, or else of its graphic.
  static Tween Fade(const Ref<SceneObject>& object, float to, float seconds);
  // Changes nothing by itself: use OnUpdate, or OnComplete for a timer.
  static Tween Number(const Ref<SceneObject>& object, float from, float to, float seconds);

  static Tween Find(uint64_t id);
  // A tween that is waiting out its delay counts.
  static bool IsTweening(const Ref<SceneObject>& object);
  static void CancelAll(const Ref<SceneObject>& object);

  Tween() = default;
  uint64_t Id() const;
  bool IsRunning() const;
  // It stops where it is, and does not complete.
  void Cancel() const;
  // Until it has completed or been cancelled.
  Wait operator co_await() const;

  Tween From(const Vec3& start) const;
  Tween SetDelay(float seconds) const;
  Tween SetEase(Curve ease) const;
  Tween SetRealTime(bool realTime = true) const;
  // Plays this many times in all, each from the start.
  Tween SetRepeat(int count) const;
  // Goes there and back this many times.
  Tween SetPingPong(int cycles) const;
  // It also ends when this is destroyed. Name whatever the callbacks capture.
  Tween TiedTo(const Object* listener) const;

  Tween OnStart(std::function<void()> callback) const;
  // Gets the present value; for a vector, its x.
  Tween OnUpdate(std::function<void(float)> callback) const;
  Tween OnComplete(std::function<void()> callback) const;

 private:
  using Reader = std::function<Vec3(SceneObject&)>;
  using Writer = std::function<void(SceneObject&, const Vec3&)>;

  explicit Tween(const std::shared_ptr<RunningTween>& tween) : _tween(tween) {}
  static Tween Begin(const Ref<SceneObject>& object, const Vec3& to, float seconds, Reader read,
                     Writer write);
  template <class Field, class Setting>
  Tween With(Field RunningTween::* field, Setting setting) const;

  std::weak_ptr<RunningTween> _tween;
};

}  // namespace Pelorix
