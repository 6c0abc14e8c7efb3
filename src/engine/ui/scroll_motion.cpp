/*
 * Works out position and speed along one axis. Just the velocity lasts between calls: Track learns
 * it during a drag, and Coast uses it up after the release.
 */
#include "engine/ui/scroll_motion.h"

#include "engine/core/math.h"

namespace Pelorix {
namespace {

// The share of the finger's way that is followed just beyond an end.
constexpr float kPullShare = 0.55f;
constexpr float kTrackingPerSecond = 20;
constexpr float kSpringSeconds = 0.1f;
constexpr float kSpeedLeftAfterOneSecond = 0.1f;
constexpr float kRestingSpeed = 5;
constexpr float kRestingDistance = 0.1f;

}  // namespace

float ScrollMotion::Resist(float wanted, const Range& range, float reach) {
  float end = Clamp(wanted, range.least, range.most);
  if (reach <= 0) return end;
  float pull = (wanted - end) * kPullShare;
  // With a reach of 400, a finger 400 beyond the end gives a pull of 220 and moves the content
  // about 142 beyond it.
  return end + pull * reach / (std::abs(pull) + reach);
}

void ScrollMotion::Track(float moved, float seconds) {
  // In a frame of 1/60 second the new speed weighs a third, which evens out jerks.
  if (seconds > 0) velocity = Lerp(velocity, moved / seconds, seconds * kTrackingPerSecond);
}

float ScrollMotion::Coast(float position, const Range& range, bool inertia, float seconds) {
  if (seconds <= 0) return position;
  float end = Clamp(position, range.least, range.most);
  if (position != end) {
    position = SmoothDamp(position, end, velocity, kSpringSeconds, seconds);
    if (std::abs(position - end) > kRestingDistance) return position;
    velocity = 0;
    return end;
  }
  // The loss depends on time, not on the number of frames: 1000 falls to 100 in a second.
  velocity *= std::pow(kSpeedLeftAfterOneSecond, seconds);
  if (!inertia || std::abs(velocity) < kRestingSpeed) velocity = 0;
  return position + velocity * seconds;
}

}  // namespace Pelorix
