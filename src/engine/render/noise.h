#pragma once

#include "engine/core/math.h"

// Randomness for looks. It never draws on the game's random source, so art cannot change how a seed plays.
namespace Pelorix {

// In 0..1, and always the same for the same numbers.
float Hash01(int x, int y, int seed = 0);

// Rolls smoothly through 0..1 with about one hump a unit. With a `period` it repeats after that many units.
float SmoothNoise(const Vec2& point, int seed = 0, int period = 0);

// A repeatable run of numbers.
class NoiseSequence {
 public:
  explicit NoiseSequence(int seed) : _seed(seed) {}

  float Next() { return Hash01(_position++, 0, _seed); }
  // Between `range.x` and `range.y`.
  float Within(const Vec2& range) { return Lerp(range.x, range.y, Next()); }

 private:
  int _seed;
  int _position = 0;
};

}  // namespace Pelorix
