#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace Pelorix {

struct RayHit {
  Ref<Collider> collider;
  Ref<SceneObject> object;
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
};

// Questions about the solid colliders, as they stand at this moment. Triggers are never found. A cast does
// not hit what it starts inside, and one without length or direction hits nothing.
class Physics {
 public:
  // `maxDistance` may be kInfinity.
  static std::optional<RayHit> Raycast(const Ray& ray, float maxDistance,
                                       LayerMask layers = LayerMask::All());
  // One hit for each collider, nearest first.
  static std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance,
                                        LayerMask layers = LayerMask::All());
  static std::optional<RayHit> SphereCast(const Ray& ray, float radius, float maxDistance,
                                          LayerMask layers = LayerMask::All());
  // A mesh counts as filled below its surface.
  static std::vector<Ref<Collider>> OverlapSphere(const Vec3& center, float radius,
                                                  LayerMask layers = LayerMask::All());
};

}  // namespace Pelorix
