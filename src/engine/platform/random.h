#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace Pelorix {

// A random sequence that is the same on every platform. Effects and scenery keep one of their own, so that
// drawing more or less never changes how a game turns out.
class RandomSequence {
 public:
  explicit RandomSequence(uint64_t seed = 1) : _state(seed) {}

  uint64_t Bits();
  // `end` is excluded; an empty range gives `first`.
  int Range(int first, int end);
  // Both ends are included.
  float Range(float low, float high);
  float Value() { return Range(0.0f, 1.0f); }
  Vec3 InsideUnitSphere();

 private:
  uint64_t _state;
};

// The game's one random source.
class Random {
 public:
  static void Seed(uint64_t seed);
  static int Range(int first, int end) { return Sequence().Range(first, end); }
  static float Range(float low, float high) { return Sequence().Range(low, high); }
  static float Value() { return Sequence().Value(); }
  static Vec3 InsideUnitSphere() { return Sequence().InsideUnitSphere(); }
  // "xxxxxxxx-xxxx-4xxx-xxxx-xxxxxxxxxxxx"
  static std::string Guid();
  // A sequence of its own, for a part of the game whose draws must not depend on how many the rest made
  // before it: the same for the same seed and `name`, and it takes nothing from the game's source.
  static RandomSequence Apart(std::string_view name);

 private:
  static RandomSequence& Sequence();
  static uint64_t& TheSeed();
};

}  // namespace Pelorix
