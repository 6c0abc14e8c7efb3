#pragma once

namespace Pelorix {

// Gives up smooth edges for a while when frames keep coming late. On a software renderer they are half of a
// frame's work, and a steady frame rate matters more.
class SmoothingBudget {
 public:
  // Call once for each frame that has edges to smooth, with the time since the frame before.
  bool Allows(float frameSeconds);

 private:
  int _lateness = 0;
  float _restSeconds = 0;
  float _nextRestSeconds = 30;
};

}  // namespace Pelorix
