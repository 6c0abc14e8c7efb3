/*
 * Hands a component's switching and destruction to Lifecycle and its routines to Scheduler. It
 * keeps the routines' handles so that they can be stopped together.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/scheduler.h"

namespace Pelorix {
namespace {

// Both parameters are taken by value, because the routine outlives the call that made it and
// references could dangle after the wait.
Routine DelayedCall(float seconds, std::function<void()> action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

Component::~Component() = default;

std::string Component::Path() const {
  return fmt::format("{} ({})", _owner ? _owner->Path() : "", Object::Path());
}

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  // Before waking, only the flag is noted.
  if (_awake) Lifecycle::Refresh(*this);
}

RoutineHandle Component::Start(Routine routine) {
  if (_dying || !_owner->IsActiveInHierarchy()) {
    Log::Warning("{}: no routine can start on an inactive object", Path());
    return {};
  }
  // Handles of finished routines are dropped here, or a long-lived component would gather them
  // without end.
  std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
  return Scheduler::Start(std::move(routine), *this, _routines);
}

void Component::StopAllRoutines() {
  // The list is emptied before the first Stop, so a change to it during the loop does no harm.
  for (const RoutineHandle& handle : std::exchange(_routines, {})) handle.Stop();
}

RoutineHandle Component::CallAfter(float seconds, std::function<void()> action) {
  return Start(DelayedCall(seconds, std::move(action)));
}

void Component::DestroyComponent() { Lifecycle::DestroyLater(*this, 0); }
void Component::DestroyComponentNow() { Lifecycle::DestroyNow(*this); }

}  // namespace Pelorix
