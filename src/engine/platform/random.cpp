/*
 * Derives numbers, points and id text from a 64-bit state that Bits steps once a call, so earlier
 * draws decide what later ones give. Random's methods share one sequence, which Apart leaves
 * untouched.
 */
#include "engine/platform/random.h"

#include <fmt/core.h>

namespace Pelorix {

// SplitMix64.
uint64_t RandomSequence::Bits() {
  uint64_t bits = _state += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

int RandomSequence::Range(int first, int end) {
  if (end <= first) return first;
  // The width is taken in 64 bits, as it can exceed an int. Range(-2, 3) has width 5, so the
  // remainder 0 to 4 gives -2 to 2.
  return static_cast<int>(first + static_cast<int64_t>(Bits() % static_cast<uint64_t>(int64_t(end) - first)));
}

float RandomSequence::Range(float low, float high) {
  constexpr uint64_t kSteps = (1 << 24) - 1;
  const double t = double(Bits() & kSteps) / kSteps;
  return static_cast<float>(low + (double(high) - low) * t);
}

Vec3 RandomSequence::InsideUnitSphere() {
  while (true) {
    const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    // Points in the cube's corners are thrown away, so the number of draws varies.
    if (glm::dot(point, point) <= 1) return point;
  }
}

RandomSequence& Random::Sequence() {
  static RandomSequence sequence;
  return sequence;
}

uint64_t& Random::TheSeed() {
  static uint64_t seed = 1;
  return seed;
}

void Random::Seed(uint64_t seed) {
  // Kept for Apart, since the sequence's own state moves on with each draw.
  TheSeed() = seed;
  Sequence() = RandomSequence(seed);
}

RandomSequence Random::Apart(std::string_view name) {
  // FNV-1a, the same on every platform.
  uint64_t salt = 0xCBF29CE484222325;
  for (const char character : name) salt = (salt ^ static_cast<unsigned char>(character)) * 0x100000001B3;
  // Both mixed, so that near seeds give sequences far apart.
  return RandomSequence(RandomSequence(TheSeed()).Bits() ^ RandomSequence(salt).Bits());
}

std::string Random::Guid() {
  const uint64_t high = Sequence().Bits();
  const uint64_t low = Sequence().Bits();
  // The shift leaves 14 bits under 0x8000, so this group starts with 8, 9, a or b.
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                     0x8000 | low >> 50, low & 0xFFFF'FFFF'FFFF);
}

}  // namespace Pelorix
