/*
 * Finds the box in world space that encloses a placed mesh, working from the mesh's own bounds
 * without visiting its vertices.
 */
#include "engine/render/model_instance.h"

#include "engine/render/mesh_data.h"

namespace Pelorix {

Bounds ModelInstance::WorldBounds() const {
  const Vec3 center = toWorld * Vec4(mesh->bounds.Center(), 1);
  const Vec3 half = mesh->bounds.Size() / 2.0f;
  Vec3 reach(0);
  // Absolute values keep a turned axis from cancelling another. Half sizes (1, 2) turned by 90
  // degrees reach (2, 1).
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(toWorld[axis])) * half[axis];
  return {center - reach, center + reach};
}

}  // namespace Pelorix
