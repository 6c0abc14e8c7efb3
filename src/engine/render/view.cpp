/*
 * Takes six planes from the world-to-clip matrix and tests boxes against them.
 */
#include "engine/render/view.h"

namespace Pelorix {

View::View(const Vec3& eye, const Quat& rotation, const Mat4& worldToClip, LayerMask layers)
    : eye(eye),
      right(rotation * kRight),
      up(rotation * kUp),
      forward(rotation * kForward),
      worldToClip(worldToClip),
      _layers(layers) {
  // The transpose makes rows reachable by index. A point is in view when -w <= x <= w, so row 3
  // plus or minus row 0 must give at least zero; y and z work alike.
  const Mat4 rows = glm::transpose(worldToClip);
  for (int axis = 0; axis < 3; ++axis) {
    _planes[axis] = rows[3] + rows[axis];
    _planes[axis + 3] = rows[3] - rows[axis];
  }
}

bool View::Sees(const Bounds& box) const {
  const Vec4 center(box.Center(), 1);
  const Vec3 half = box.Size() / 2.0f;
  return std::ranges::all_of(_planes, [&](const Vec4& plane) {
    // The second term is the box's reach towards the inner side, so a box fails only when it lies
    // wholly outside one plane.
    return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
  });
}

}  // namespace Pelorix
