#pragma once

#include "engine/core/math.h"

namespace Pelorix {

// Angles in a plane. Unlike everywhere else, these are radians.
class Vector2Math {
 public:
  // From the x axis, in -pi..pi.
  static float Angle360(const Vec2& v) { return std::atan2(v.y, v.x); }
  // From `b` to `a`, not wrapped.
  static float Angle360(const Vec2& a, const Vec2& b) { return Angle360(a) - Angle360(b); }
  static Vec2 AngleToUnitVector(float radians) { return {std::cos(radians), std::sin(radians)}; }
};

// Angles in space, and lines on the ground: these ignore heights.
class Vector3Math {
 public:
  // Degrees from `a` to `b` about `normal`, in -180..180.
  static float GetSignedAngle(const Vec3& a, const Vec3& b, const Vec3& normal);
  // True on the line and on its left, looking along it.
  static bool IsPointAccrossLine(const Vec3& leftEdge, const Vec3& direction, const Vec3& point);
  static float GetPointDistanceToLine(const Vec3& start, const Vec3& direction, const Vec3& point);
};

// The point as seen from above.
inline Vec2 ToVector2xz(const Vec3& v) { return {v.x, v.z}; }

}  // namespace Pelorix
