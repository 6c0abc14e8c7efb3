/*
 * Moves an object along a parabola, one point each frame, at a pace and height that grow with the
 * distance.
 */
#include "fishing/rod/arc_flight.h"

#include "engine/scene/game_time.h"

namespace Pelorix {
namespace {

constexpr float kHeightPerUnit = 0.5f;
constexpr float kSecondsPerUnit = 0.12f;

}  // namespace

Vec3 Parabola(const Vec3& start, const Vec3& end, float height, float t) {
  // The lift is 4ht(1 - t): zero at both ends, and 3.75 for a height of 5 at t = 0.25.
  return Lerp(start, end, t) + kUp * (4 * height * t - 4 * height * t * t);
}

Routine FlyInArc(Ref<SceneObject> object, Vec3 target) {
  const Vec3 start = object->Position();
  const float distance = glm::distance(start, target);
  const float duration = distance * kSecondsPerUnit;
  // Ten units take 1.2 seconds and peak at 5; a distance of zero skips the loop and its division.
  for (float elapsed = 0; object && elapsed < duration;) {
    object->SetPosition(Parabola(start, target, distance * kHeightPerUnit, elapsed / duration));
    elapsed += GameTime::Delta();
    co_await NextFrame();
  }
  if (object) object->SetPosition(target);
}

}  // namespace Pelorix
