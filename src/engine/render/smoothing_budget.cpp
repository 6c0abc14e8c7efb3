#include "engine/render/smoothing_budget.h"

#include <algorithm>

namespace Pelorix {
namespace {

constexpr float kLateFrameSeconds = 1.0f / 27;
// It takes this many punctual frames to make up for a late one, since even a few late ones show as a stutter.
constexpr int kLatenessOfFrame = 8;
// The few long frames of a scene load come nowhere near it.
constexpr int kMostLateness = 12 * kLatenessOfFrame;

}  // namespace

bool SmoothingBudget::Allows(float frameSeconds) {
  if (_restSeconds > 0) {
    _restSeconds -= frameSeconds;
    return false;
  }
  _lateness = std::max(0, _lateness + (frameSeconds > kLateFrameSeconds ? kLatenessOfFrame : -1));
  if (_lateness < kMostLateness) return true;
  // The machine may only have been busy, so it gets another try, but ever more rarely.
  _lateness = 0;
  _restSeconds = _nextRestSeconds;
  _nextRestSeconds *= 4;
  return false;
}

}  // namespace Pelorix
