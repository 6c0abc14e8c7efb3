#include "framework/common/vector_math.h"

namespace Pelorix {

namespace {

// The point's distance to the right of the line, times the length of `direction`.
float SideOfLine(const Vec3& start, const Vec3& direction, const Vec3& point) {
  return direction.z * (point.x - start.x) - direction.x * (point.z - start.z);
}

}  // namespace

float Vector3Math::GetSignedAngle(const Vec3& a, const Vec3& b, const Vec3& normal) {
  return glm::dot(normal, glm::cross(a, b)) < 0 ? -AngleBetween(a, b) : AngleBetween(a, b);
}

bool Vector3Math::IsPointAccrossLine(const Vec3& leftEdge, const Vec3& direction, const Vec3& point) {
  return SideOfLine(leftEdge, direction, point) <= 0;
}

float Vector3Math::GetPointDistanceToLine(const Vec3& start, const Vec3& direction, const Vec3& point) {
  const float length = glm::length(ToVector2xz(direction));
  return length > 0 ? std::abs(SideOfLine(start, direction, point)) / length : 0;
}

}  // namespace Pelorix
