/*
 * Times a coroutine's wait: Begin records the frame and deadline on suspension, and IsOver tells
 * whether a given moment of a frame ends it.
 */
#include "engine/scene/wait.h"

#include "engine/scene/game_time.h"

namespace Pelorix {
namespace {

// A sum of frame times must not miss a deadline by rounding alone.
constexpr double kSlackSeconds = 1e-6;

}  // namespace

void Wait::Begin() {
  _frame = GameTime::FrameNumber();
  _deadline =
      (_kind == Kind::RealTime ? GameTime::PreciseReal() : GameTime::PreciseNow()) + _seconds - kSlackSeconds;
}

bool Wait::IsOver(Kind moment) {
  if (_kind == Kind::FixedStep || _kind == Kind::EndOfFrame) return _kind == moment;
  // The frame that began the wait never ends it, so even Seconds(0) lasts until a later one.
  if (moment != Kind::Frame || GameTime::FrameNumber() == _frame) return false;
  if (_kind == Kind::GameTime) return !(GameTime::PreciseNow() < _deadline);
  if (_kind == Kind::RealTime) return !(GameTime::PreciseReal() < _deadline);
  try {
    return _kind == Kind::Frame || _condition();
  } catch (...) {
    // Kept for await_resume, which rethrows it inside the waiting coroutine.
    _error = std::current_exception();
    return true;
  }
}

}  // namespace Pelorix
