/*
 * Resumes coroutines that are suspended on a Wait: routines, which have a host and can be stopped,
 * and tasks, which run to their end. ResumeDue makes one numbered pass over both lists for a given
 * moment, and Park stamps a coroutine with the number of the current pass. A routine that is
 * stopped during its own step is only marked; its frames are freed once that step has returned.
 */
#include "engine/scene/scheduler.h"

#include <vector>

#include "engine/core/log.h"

namespace Pelorix {
namespace {

struct State {
  std::vector<std::shared_ptr<RunningRoutine>> routines;
  std::vector<ParkedCoroutine> tasks;
  uint64_t pass = 0;
};

State& TheScheduler() {
  static auto& state = *new State();
  return state;
}

bool IsDue(const ParkedCoroutine& parked, Wait::Kind moment) {
  return parked.pass != TheScheduler().pass && parked.wait->IsOver(moment);
}

}  // namespace

void RunningRoutine::Begin() {
  root->_frame.promise().running = this;
  parked.coroutine = root->_frame;
  Resume();
}

void RunningRoutine::Resume() {
  executing = true;
  // This may be the frame of an inner routine that the root awaits, so the checks below look at
  // the root itself.
  parked.coroutine.resume();
  executing = false;
  if (root->_frame.done()) Guarded(host.get(), [&] { root->await_resume(); });
  // `ended` is already set if the step stopped its own routine; Stop then left the freeing to this
  // second call.
  if (root->_frame.done() || ended) Stop();
}

void RunningRoutine::Stop() {
  ended = true;
  // A frame that is on the stack is freed when it next waits.
  if (executing) return;
  // Moved out first: the frame's locals may stop this routine again as they go.
  const std::optional<Routine> frames = std::exchange(root, std::nullopt);
  host.reset();
}

RoutineHandle Scheduler::Start(Routine routine, const Object& host,
                               std::vector<RoutineHandle>& hostsRoutines) {
  const auto running = std::make_shared<RunningRoutine>();
  running->root = std::move(routine);
  running->host = host.shared_from_this();
  TheScheduler().routines.push_back(running);
  hostsRoutines.emplace_back(running);
  // The first step runs within this call, so the returned handle may belong to a routine that has
  // already ended.
  running->Begin();
  return RoutineHandle(running);
}

void Scheduler::ResumeDue(Wait::Kind moment) {
  State& state = TheScheduler();
  // If this makes the pass 8, waits stamped 7 may go on, while those parked during this walk are
  // stamped 8 and must wait for pass 9.
  ++state.pass;
  // Both lists grow while they are walked.
  for (size_t i = 0; i < state.routines.size(); ++i) {
    // Refers to the routine and not to its slot, so it stays valid when the vector grows.
    RunningRoutine& routine = *state.routines[i];
    if (routine.ended) continue;
    // A wait's condition lives in the frame too.
    routine.executing = true;
    const bool isDue = IsDue(routine.parked, moment);
    routine.executing = false;
    // The condition stopped its own routine while `executing` held back the freeing, so that is
    // done now.
    if (routine.ended) {
      routine.Stop();
    } else if (isDue) {
      routine.Resume();
    }
  }
  for (size_t i = 0; i < state.tasks.size(); ++i) {
    // The handle is taken out before the task runs, since the task may add to the vector and move
    // this slot. The null left behind marks the slot for removal.
    if (IsDue(state.tasks[i], moment)) std::exchange(state.tasks[i].coroutine, nullptr).resume();
  }
  std::erase_if(state.routines, [](const auto& routine) { return routine->ended; });
  std::erase_if(state.tasks, [](const ParkedCoroutine& task) { return !task.coroutine; });
}

ParkedCoroutine Scheduler::Park(std::coroutine_handle<> coroutine, Wait& wait) {
  return {coroutine, &wait, TheScheduler().pass};
}

void Scheduler::AddWaitingTask(ParkedCoroutine task) { TheScheduler().tasks.push_back(task); }

}  // namespace Pelorix
