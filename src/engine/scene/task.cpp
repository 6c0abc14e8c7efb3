#include "engine/scene/task.h"

#include "engine/core/memory.h"
#include "engine/scene/scheduler.h"

namespace Pelorix {

CancellationToken CancellationToken::Create() {
  CancellationToken token;
  token._cancelled = std::make_shared<bool>(false);
  return token;
}

void CancellationToken::Cancel() const {
  if (_cancelled) *_cancelled = true;
}

void CancellationToken::ThrowIfCancelled() const {
  if (IsCancelled()) throw TaskCancelled();
}

TaskState::~TaskState() {
  if (!error || errorSeen) return;
  try {
    std::rethrow_exception(error);
  } catch (const TaskCancelled&) {
    return;
  } catch (...) {
    ReportEscapedError(source.get());
  }
}

void TaskState::Finish() {
  done = true;
  for (const auto awaiter : std::exchange(awaiters, {})) awaiter.resume();
}

void TaskState::RethrowError() {
  if (!done) throw EngineError("asked for the result of a task that is still running");
  errorSeen = true;
  if (error) std::rethrow_exception(error);
}

void TaskPromiseBase::FinishAndFree::await_suspend(std::coroutine_handle<> self) noexcept {
  // This awaiter is a part of the frame.
  const auto finished = std::move(state);
  self.destroy();
  finished->Finish();
}

void TaskPromiseBase::unhandled_exception() {
  // Not kept until someone asks: whoever awaits may take any error for a refusal that it can go on from.
  if (IsWantOfMemory(std::current_exception())) EndForWantOfMemory();
  state->error = std::current_exception();
  state->source = pinned;
}

void TaskPromiseBase::Park(std::coroutine_handle<> coroutine, Wait& wait) const {
  Scheduler::AddWaitingTask(Scheduler::Park(coroutine, wait));
}

}  // namespace Pelorix
