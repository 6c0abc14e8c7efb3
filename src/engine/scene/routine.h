#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"
#include "engine/scene/wait.h"

namespace Pelorix {

struct RunningRoutine;

// Keeps the memory of a coroutine's `this` readable for as long as the coroutine exists.
struct PinningPromise {
  PinningPromise() = default;
  template <class Self, class... Arguments>
  explicit PinningPromise(Self& self, Arguments&...) {
    if constexpr (std::is_convertible_v<Self*, const Object*>) pinned = self.weak_from_this().lock();
  }

  std::shared_ptr<const Object> pinned;
};

// A coroutine that belongs to a component. It does nothing until it is given to Component::Start or awaited
// by another routine, then runs at once up to its first wait, and ends when it is stopped or its component's
// object is deactivated or destroyed. Take arguments by value, and never make one of a capturing lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type : PinningPromise {
    using PinningPromise::PinningPromise;

    struct ReturnToParent : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
        return self.promise().parent;
      }
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToParent final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }
    void Park(std::coroutine_handle<> coroutine, Wait& wait) const;

    RunningRoutine* running = nullptr;
    std::coroutine_handle<> parent = std::noop_coroutine();
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(_frame, other._frame);
    return *this;
  }
  ~Routine() {
    if (_frame) _frame.destroy();
  }

  // Awaiting a routine runs it as a part of the waiting one; its errors come out of the co_await.
  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) const {
    _frame.promise().running = parent.promise().running;
    _frame.promise().parent = parent;
    return _frame;
  }
  void await_resume() const {
    if (_frame.promise().error) std::rethrow_exception(_frame.promise().error);
  }

 private:
  friend struct RunningRoutine;
  explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

  std::coroutine_handle<promise_type> _frame;
};

// A started routine. The handle stays non-empty after the routine has ended; awaiting it waits for that end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RunningRoutine> routine) : _routine(std::move(routine)) {}

  explicit operator bool() const { return _routine != nullptr; }
  bool IsRunning() const;
  // A routine that stops itself runs on to its next wait. Harmless on an empty handle.
  void Stop() const;
  Wait operator co_await() const;

 private:
  std::shared_ptr<RunningRoutine> _routine;
};

}  // namespace Pelorix
