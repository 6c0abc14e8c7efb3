/*
 * Connects coroutines to the scheduler: a parked wait is recorded on the running routine, and
 * awaiting a handle waits until its routine has ended.
 */
#include "engine/scene/routine.h"

#include "engine/scene/scheduler.h"

namespace Pelorix {

void Routine::promise_type::Park(std::coroutine_handle<> coroutine, Wait& wait) const {
  running->parked = Scheduler::Park(coroutine, wait);
}

bool RoutineHandle::IsRunning() const { return _routine && !_routine->ended; }

void RoutineHandle::Stop() const {
  // The copy keeps the routine alive even if stopping it destroys this handle.
  if (const auto routine = _routine) routine->Stop();
}

Wait RoutineHandle::operator co_await() const {
  return Until([handle = *this] { return !handle.IsRunning(); });
}

}  // namespace Pelorix
