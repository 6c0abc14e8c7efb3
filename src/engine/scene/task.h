#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/routine.h"
#include "engine/scene/wait.h"

namespace Pelorix {

// Ends a task quietly: it is not logged when nobody catches it.
class TaskCancelled : public EngineError {
 public:
  TaskCancelled() : EngineError("the task was cancelled") {}
};

// Copies share one flag. A default token can never be cancelled.
class CancellationToken {
 public:
  static CancellationToken Create();

  void Cancel() const;
  bool IsCancelled() const { return _cancelled && *_cancelled; }
  void ThrowIfCancelled() const;

 private:
  std::shared_ptr<bool> _cancelled;
};

// What a task and those who await it share. An error that nobody asked for is logged when this goes.
struct TaskState {
  ~TaskState();
  void Finish();
  void RethrowError();

  bool done = false;
  bool errorSeen = false;
  std::exception_ptr error;
  std::shared_ptr<const Object> source;
  std::vector<std::coroutine_handle<>> awaiters;
};

template <class T>
struct TaskResult : TaskState {
  std::optional<T> value;
};
template <>
struct TaskResult<void> : TaskState {};

struct TaskPromiseBase : PinningPromise {
  using PinningPromise::PinningPromise;

  struct FinishAndFree : std::suspend_always {
    void await_suspend(std::coroutine_handle<> self) noexcept;
    std::shared_ptr<TaskState> state;
  };

  std::suspend_never initial_suspend() const noexcept { return {}; }
  FinishAndFree final_suspend() const noexcept { return {{}, state}; }
  void unhandled_exception();
  void Park(std::coroutine_handle<> coroutine, Wait& wait) const;

  std::shared_ptr<TaskState> state;
};

template <class T>
struct TaskPromise : TaskPromiseBase {
  using TaskPromiseBase::TaskPromiseBase;
  void return_value(T value) const { static_cast<TaskResult<T>&>(*state).value = std::move(value); }
};
template <>
struct TaskPromise<void> : TaskPromiseBase {
  using TaskPromiseBase::TaskPromiseBase;
  void return_void() const {}
};

// A coroutine that starts when it is called and runs to its end whatever happens to its caller; nobody has to
// await it. After a wait its `this` may be destroyed: the fields are still safe to read, IsDestroyed() is
// true and the Refs into its object are empty. Take arguments by value, and never make one of a capturing
// lambda.
template <class T = void>
class Task {
 public:
  struct promise_type : TaskPromise<T> {
    using TaskPromise<T>::TaskPromise;
    Task get_return_object() {
      std::shared_ptr<TaskResult<T>> result(new TaskResult<T>());
      this->state = result;
      return Task(std::move(result));
    }
  };

  bool IsDone() const { return _state->done; }
  // Throws the task's error, or EngineError before it is done.
  T Result() const {
    _state->RethrowError();
    if constexpr (!std::is_void_v<T>) return *_state->value;
  }

  struct Awaiter;
  Awaiter operator co_await() const { return {*this}; }

 private:
  explicit Task(std::shared_ptr<TaskResult<T>> state) : _state(std::move(state)) {}

  std::shared_ptr<TaskResult<T>> _state;
};

// A task goes on the moment the awaited one ends; a routine, which may be stopped meanwhile, at its next
// turn.
template <class T>
struct Task<T>::Awaiter {
  bool await_ready() const { return task.IsDone(); }
  void await_suspend(std::coroutine_handle<> awaiter) const { task._state->awaiters.push_back(awaiter); }
  void await_suspend(std::coroutine_handle<Routine::promise_type> awaiter) {
    poll.emplace([this] { return task.IsDone(); }).await_suspend(awaiter);
  }
  T await_resume() const { return task.Result(); }

  Task task;
  std::optional<Wait> poll;
};

}  // namespace Pelorix
