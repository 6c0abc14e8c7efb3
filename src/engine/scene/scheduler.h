#pragma once

#include <coroutine>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/routine.h"

namespace Pelorix {

// A suspended coroutine and what it waits for. The wait lives in the coroutine's frame.
struct ParkedCoroutine {
  std::coroutine_handle<> coroutine;
  Wait* wait = nullptr;
  // Which of the scheduler's passes it was parked in; it is never resumed in the same one.
  uint64_t pass = 0;
};

// A started routine, with those that it is awaiting.
struct RunningRoutine {
  void Begin();
  void Resume();
  void Stop();

  std::optional<Routine> root;
  std::shared_ptr<const Object> host;
  ParkedCoroutine parked;
  bool executing = false;
  bool ended = false;
};

// Resumes routines, in the order in which they were started, and then tasks.
class Scheduler {
 public:
  // The routine is in `hostsRoutines` before it runs, so that it can be stopped with them in its first step.
  static RoutineHandle Start(Routine routine, const Object& host, std::vector<RoutineHandle>& hostsRoutines);
  static void ResumeDue(Wait::Kind moment);

  static ParkedCoroutine Park(std::coroutine_handle<> coroutine, Wait& wait);
  static void AddWaitingTask(ParkedCoroutine task);
};

}  // namespace Pelorix
