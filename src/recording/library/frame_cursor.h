#pragma once

#include <vector>

#include "engine/core/log.h"

namespace Pelorix::Pendrake {

enum class PuppeteerState { NotInstantiated, Active, Destroyed };

// A puppeteer's place in its frames. It only moves forwards.
class FrameCursor {
 public:
  template <class Frame>
  struct Interval {
    // Null when the time has run backwards.
    const Frame* current = nullptr;
    // Null past the last frame.
    const Frame* next = nullptr;
  };

  // `frames` must not be empty.
  template <class Frame>
  Interval<Frame> MoveTo(const std::vector<Frame>& frames, float time) {
    if (time < lastElapsedTime) {
      Log::Error("Error setting object state: cannot find frames");
      return {};
    }
    lastElapsedTime = time;
    while (lastFrameIndex + 1 < frames.size() && frames.at(lastFrameIndex + 1).elapsedTime < time)
      ++lastFrameIndex;
    return {&frames.at(lastFrameIndex),
            lastFrameIndex + 1 < frames.size() ? &frames.at(lastFrameIndex + 1) : nullptr};
  }

 private:
  size_t lastFrameIndex = 0;
  float lastElapsedTime = 0;
};

}  // namespace Pelorix::Pendrake
