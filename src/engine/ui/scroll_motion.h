#pragma once

namespace Pelorix {

// How a scrolled thing moves along one axis: it follows a finger, resists beyond its ends, coasts and springs
// back. Lengths are UI units.
struct ScrollMotion {
  // The positions that it may rest at.
  struct Range {
    float least = 0;
    float most = 0;
  };

  // Where it stands when the finger would put it at `wanted`. It never gets `reach` beyond an end.
  static float Resist(float wanted, const Range& range, float reach);

  // Learns the speed from one frame of a drag.
  void Track(float moved, float seconds);
  // One frame after the release; gives the new position.
  float Coast(float position, const Range& range, bool inertia, float seconds);

  float velocity = 0;
};

}  // namespace Pelorix
