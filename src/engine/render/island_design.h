#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Pelorix {

template <class T>
class Type;

// A round rise. As a hill it is a gentle swell to walk over; as a crag it has a flat top and cliffs.
struct IslandRise {
  static void Describe(Type<IslandRise>& type);

  Vec2 at{0};
  float radius = 4;
  float height = 1;
};

// A trodden way along a smooth curve through its points. A single point makes a round yard.
struct IslandPath {
  static void Describe(Type<IslandPath>& type);

  std::vector<Vec2> points;
  float width = 1.6f;
};

struct IslandColors {
  static void Describe(Type<IslandColors>& type);

  Color sand = Color::Hex(0xF6DFA4);
  Color grass = Color::Hex(0x74C948);
  Color meadow = Color::Hex(0x93D94F);  // Patches in the grass, and the tops of crags.
  Color bank = Color::Hex(0x4FA83E);    // The edge of the turf.
  Color path = Color::Hex(0xEBC784);
  Color cliff = Color::Hex(0xD2B79C);
};

// The lie of an island's land. Points are (x, z) from the island's own position.
struct IslandDesign {
  static void Describe(Type<IslandDesign>& type);

  bool IsSound() const;

  // The waterline is a smooth closed curve through these, in either direction.
  std::vector<Vec2> outline;
  float beachWidth = 2.4f;
  float height = 0.4f;  // Of the turf above the sea.
  std::vector<IslandRise> hills;
  std::vector<IslandRise> crags;  // One may stand on another; heights add up.
  std::vector<IslandPath> paths;
  IslandColors colors;
  int seed = 0;
};

}  // namespace Pelorix
