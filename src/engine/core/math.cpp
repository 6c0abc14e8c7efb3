/*
 * Computes interpolation, wrapping, damping and rotations in degrees with free functions that keep
 * no state; a spring's velocity lives with the caller. The rotation builders pass directions
 * through Normalized and test for its exact zero before they fall back. The int conversions all
 * end in TruncateToInt, while FromToRotation carries both the vector Slerp and LookRotation's
 * fallback.
 */
#include "engine/core/math.h"

namespace Pelorix {
namespace {

constexpr float kTinyLength = 1e-5f;

// Needs a unit `direction`: the 0.9 test on y avoids a cross product with a nearly parallel axis,
// which would be too short to normalize.
Vec3 AnyPerpendicular(const Vec3& direction) {
  return glm::normalize(glm::cross(direction, std::abs(direction.y) < 0.9f ? kUp : kRight));
}

template <class T>
T Damp(const T& current, const T& target, T& velocity, float smoothSeconds, float deltaSeconds) {
  const float stiffness = 2 / std::max(smoothSeconds, 1e-4f);
  const float decay = std::exp(-stiffness * deltaSeconds);
  const T offset = current - target;
  // This solves the spring exactly over the step, so with a still target two steps of 0.01 s land
  // where one of 0.02 s does, but for rounding. It must read `velocity` before the next line
  // replaces it.
  const T push = (velocity + offset * stiffness) * deltaSeconds;
  velocity = (velocity - push * stiffness) * decay;
  return target + (offset + push) * decay;
}

}  // namespace

float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float Repeat(float value, float length) {
  // The floor wraps negatives too: -30 with length 360 gives -30 + 360 = 330. The clamp catches
  // rounding, so `length` itself can come back.
  return length <= 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

float DeltaAngle(float from, float to) {
  // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340, which
  // becomes -20.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float current, float target, float maxStep) {
  if (std::abs(target - current) <= maxStep) return target;
  return target > current ? current + maxStep : current - maxStep;
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxStep) {
  const float distance = glm::distance(current, target);
  // The zero test matters for a negative `maxStep`, which would otherwise divide by zero.
  if (distance <= maxStep || distance == 0) return target;
  return current + (target - current) * (maxStep / distance);
}

float SmoothDamp(float current, float target, float& velocity, float smoothSeconds, float deltaSeconds) {
  return Damp(current, target, velocity, smoothSeconds, deltaSeconds);
}

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothSeconds,
                float deltaSeconds) {
  return Damp(current, target, velocity, smoothSeconds, deltaSeconds);
}

// The tolerance is relative, so nothing but zero itself is approximately zero.
bool Approximately(float a, float b) { return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b)); }

int TruncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  // NaN would pass through Clamp, and casting it or an out-of-range double to int is undefined, so
  // both are dealt with before the cast.
  return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }
int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }

Vec2 Normalized(const Vec2& vector) { return Normalized(Vec3(vector, 0)); }

Vec3 Normalized(const Vec3& vector) {
  const float length = glm::length(vector);
  return length > kTinyLength ? vector / length : Vec3(0);
}

Vec3 ClampLength(const Vec3& vector, float maxLength) {
  return glm::length(vector) > maxLength ? Normalized(vector) * maxLength : vector;
}

float AngleBetween(const Vec3& a, const Vec3& b) {
  // Adding 0.0f turns a dot product of -0 into +0; otherwise a zero vector could give atan2(0,
  // -0), which is 180 degrees instead of 0.
  return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b) + 0.0f) * kRadiansToDegrees;
}

float AngleBetween(const Quat& a, const Quat& b) {
  // A quaternion and its negative are the same rotation, hence the absolute value. Angles below
  // about 0.16 degrees count as 0, which also keeps acos from an argument above 1.
  const float alignment = std::abs(glm::dot(a, b));
  return alignment > 0.999999f ? 0 : 2 * std::acos(alignment) * kRadiansToDegrees;
}

Vec3 Slerp(const Vec3& from, const Vec3& to, float t) {
  const float fromLength = glm::length(from);
  const float toLength = glm::length(to);
  if (fromLength <= kTinyLength || toLength <= kTinyLength) return Lerp(from, to, t);
  return Slerp(kNoRotation, FromToRotation(from, to), t) * (from / fromLength) *
         Lerp(fromLength, toLength, t);
}

Quat FromEuler(const Vec3& degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
  const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // The asin keeps pitch within -90..90, so Euler angles need not survive a round trip: (100, 0,
  // 0) comes back as (80, 180, 180).
  const double pitchSine = Clamp(-axes[2].y, -1.0, 1.0);
  glm::dvec3 radians(std::asin(pitchSine), 0, 0);
  if (std::abs(pitchSine) < 0.9999999) {
    radians.y = std::atan2(axes[2].x, axes[2].z);
    radians.z = std::atan2(axes[0].y, axes[1].y);
  } else {
    // Looking straight up or down, yaw and roll are one turn.
    radians.y = std::atan2(-axes[0].z, axes[0].x);
  }
  // Rounding must not make a hair below zero read as 360.
  const auto wrap = [](float angle) { return angle < -1e-4f ? angle + 360 : std::max(0.0f, angle); };
  const Vec3 degrees(glm::degrees(radians));
  return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3(0) ? kNoRotation : glm::angleAxis(degrees * kDegreesToRadians, unit);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return kNoRotation;
  const Vec3 x = Normalized(glm::cross(up, z));
  // `up` is parallel to `forward` or zero, so it cannot fix the roll.
  if (x == Vec3(0)) return FromToRotation(kForward, z);
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
  const Vec3 a = Normalized(from);
  const Vec3 b = Normalized(to);
  if (a == Vec3(0) || b == Vec3(0)) return kNoRotation;
  const float cosine = glm::dot(a, b);
  if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(a));
  // Normalizing (1 + cosine, cross) halves the angle without trigonometry: for 90 degrees, (1,
  // axis) becomes (0.707, 0.707 * axis). Opposite directions would make it nearly zero, so they
  // were handled above.
  return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
  return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat Nlerp(const Quat& from, const Quat& to, float t) {
  t = Clamp01(t);
  return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  const float angle = AngleBetween(from, to);
  // Slerp clamps its fraction, so a negative `maxDegrees` stays at `from`, whereas MoveTowards
  // would back away.
  return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

}  // namespace Pelorix
