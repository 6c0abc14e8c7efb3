#include "engine/render/smoothing_budget.h"

#include <algorithm>

namespace Pelorix {
namespace {

constexpr float kLateFrameSeconds = 1.0f / 27;
// Late frames less punctual ones. The few long frames of a scene load come nowhere near it.
constexpr int kMostLateness = 20;

}  // namespace

bool SmoothingBudget::Allows(float frameSeconds) {
  if (_restSeconds > 0) {
    _restSeconds -= frameSeconds;
    return false;
  }
  _lateness = std::max(0, _lateness + (frameSeconds > kLateFrameSeconds ? 1 : -1));
  if (_lateness < kMostLateness) return true;
  // The machine may only have been busy, so it gets another try, but ever more rarely.
  _lateness = 0;
  _restSeconds = _nextRestSeconds;
  _nextRestSeconds *= 4;
  return false;
}

}  // namespace Pelorix
