#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace Pelorix {

class ContentCheck;

// A piece of behaviour on a SceneObject. An error in one of its hooks is logged and ends that call alone.
class Component : public Object {
 public:
  static void Describe(Type<Component>&) {}
  ~Component() override;

  SceneObject& Owner() const { return *_owner; }
  std::string Path() const override;

  // The component's own switch. Its routines run on while it is off.
  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // True between Enabling and Disabling.
  bool IsActiveAndEnabled() const { return _live; }

  // Runs the routine up to its first wait. On an inactive object this logs a warning and does nothing.
  RoutineHandle Start(Routine routine);
  void StopAllRoutines();
  // Calls `action` after a game-time delay, as a routine of this component.
  RoutineHandle CallAfter(float seconds, std::function<void()> action);

  // Removes this component and leaves its object: at the end of the frame, or at once.
  void DestroyComponent();
  void DestroyComponentNow();

  // Runs in the content check, on a component that is fully read and never woken.
  virtual void Check(ContentCheck&) const {}

 protected:
  // Subscribes a method of this component, or a lambda, until the component is destroyed...
  template <class... Args, class Handler>
  Subscription Listen(Event<Args...>& event, Handler handler) {
    return event.Subscribe(static_cast<typename ClassOf<Handler>::Result*>(this), std::move(handler));
  }
  // ...or until it is next disabled. Call this one from Enabling.
  template <class... Args, class Handler>
  void ListenWhileEnabled(Event<Args...>& event, Handler handler) {
    _whileEnabled.push_back(Listen(event, std::move(handler)));
  }

  // When several objects come alive together, all of them wake before any is enabled.
  // Once, when the object is first active, even if this component is switched off.
  virtual void Wake() {}
  virtual void Enabling() {}
  // Once, before the first of the per-frame hooks below.
  virtual void FirstFrame() {}
  virtual void Disabling() {}
  // Only after Wake. The object and its other components can still be used.
  virtual void Destroying() {}

  // These two are called on inactive objects too, ParentChanged also when a new tree is placed, parents
  // first.
  virtual void ParentChanged() {}
  // A child was added, removed, moved in the order, or switched on or off.
  virtual void ChildrenChanged() {}

 private:
  friend class Lifecycle;
  friend class SceneObject;
  friend class TreeBuilder;

  template <class Handler>
  struct ClassOf {
    using Result = Component;
  };
  template <class Member, class Class>
  struct ClassOf<Member Class::*> {
    using Result = Class;
  };

  enum Tick { kFixedStep, kFrame, kLateFrame, kTickCount };

  // Override these freely. The defaults take the component off the hook's list, so it costs nothing.
  virtual void FixedStep() { _ignores[kFixedStep] = true; }
  virtual void Frame() { _ignores[kFrame] = true; }
  virtual void LateFrame() { _ignores[kLateFrame] = true; }

  // Shared, so that Owner() is safe in a task that outlives both.
  std::shared_ptr<SceneObject> _owner;
  bool _enabled = true;
  bool _awake = false;
  bool _waking = false;
  bool _live = false;
  bool _started = false;
  bool _dying = false;
  bool _ignores[kTickCount] = {};
  bool _listed[kTickCount] = {};
  std::vector<RoutineHandle> _routines;
  std::vector<Subscription> _whileEnabled;
};

}  // namespace Pelorix
