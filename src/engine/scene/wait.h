#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace Pelorix {

// Something a Routine or a Task can co_await. Every wait but Until lasts at least until the next frame.
class [[nodiscard]] Wait {
 public:
  enum class Kind { Frame, GameTime, RealTime, Condition, FixedStep, EndOfFrame };

  explicit Wait(Kind kind, double seconds = 0) : _kind(kind), _seconds(seconds) {}
  explicit Wait(std::function<bool()> condition) : _kind(Kind::Condition), _condition(std::move(condition)) {}

  bool await_ready() const { return _kind == Kind::Condition && _condition(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> coroutine) {
    Begin();
    coroutine.promise().Park(coroutine, *this);
  }
  void await_resume() const {
    if (_error) std::rethrow_exception(_error);
  }

  // `moment` is Frame, FixedStep or EndOfFrame.
  bool IsOver(Kind moment);

 private:
  void Begin();

  Kind _kind;
  double _seconds = 0;
  double _deadline = 0;
  int64_t _frame = 0;
  std::function<bool()> _condition;
  std::exception_ptr _error;
};

inline Wait NextFrame() { return Wait(Wait::Kind::Frame); }
// Game time, which follows the time scale.
inline Wait Seconds(double seconds) { return Wait(Wait::Kind::GameTime, seconds); }
// Real time, which also runs while the app is suspended.
inline Wait RealSeconds(double seconds) { return Wait(Wait::Kind::RealTime, seconds); }
// Tests at once, and then once a frame.
inline Wait Until(std::function<bool()> condition) { return Wait(std::move(condition)); }
inline Wait NextFixedStep() { return Wait(Wait::Kind::FixedStep); }
inline Wait EndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }

}  // namespace Pelorix
