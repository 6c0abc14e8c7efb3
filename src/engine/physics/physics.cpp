/*
 * Answers spatial questions for game code by passing them to PhysicsBackend. Each query first
 * brings the bodies to where their objects are, so a move made earlier in the frame counts. Rays
 * and sphere casts share one path, and raw collider pointers become references on the way out.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_backend.h"
#include "engine/physics/physics_world.h"

namespace Pelorix {
namespace {

// Longer than any world, and short enough for single precision.
constexpr float kLongestCast = 1000;

std::vector<RayHit> Cast(const Ray& ray, float radius, float maxDistance, LayerMask layers) {
  const Vec3 direction = Normalized(ray.direction);
  // The negated comparison turns away NaN as well as zero and negative lengths.
  if (!(maxDistance > 0) || direction == Vec3(0)) return {};
  PhysicsWorld::UpdateBodies();
  // The cap makes the end point finite: infinity times a zero component of the direction would be
  // NaN.
  const Vec3 end = ray.origin + direction * std::min(maxDistance, kLongestCast);
  std::vector<RayHit> hits;
  for (const BodyHit& hit : PhysicsBackend::Cast(ray.origin, end, radius, layers.bits)) {
    hits.push_back({hit.collider, hit.collider->Owner(), hit.point, hit.normal, hit.distance});
  }
  return hits;
}

}  // namespace

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
  return SphereCast(ray, 0, maxDistance, layers);
}

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
  return Cast(ray, 0, maxDistance, layers);
}

std::optional<RayHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers) {
  const std::vector<RayHit> hits = Cast(ray, radius, maxDistance, layers);
  if (hits.empty()) return std::nullopt;
  // The backend sorts by distance, so the first is the nearest.
  return hits.front();
}

std::vector<Ref<Collider>> Physics::OverlapSphere(const Vec3& center, float radius, LayerMask layers) {
  PhysicsWorld::UpdateBodies();
  const std::vector<Collider*> found = PhysicsBackend::OverlapSphere(center, radius, layers.bits);
  return {found.begin(), found.end()};
}

}  // namespace Pelorix
