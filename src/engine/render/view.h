#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/scene/layers.h"

namespace Pelorix {

// What a camera sees in one frame.
class View {
 public:
  View() = default;
  View(const Vec3& eye, const Quat& rotation, const Mat4& worldToClip, LayerMask layers);

  bool Shows(int layer) const { return _layers.Contains(layer); }
  // May say yes to a box that just misses a corner of the view, never no to one that is in it.
  bool Sees(const Bounds& box) const;

  Vec3 eye{0};
  Vec3 right = kRight;
  Vec3 up = kUp;
  Vec3 forward = kForward;
  Mat4 worldToClip{1};

 private:
  LayerMask _layers;
  std::array<Vec4, 6> _planes{};
};

}  // namespace Pelorix
