/*
 * Names the fields of the design types for reflection, and decides whether a design can be built.
 * Island asks IsSound both when content is checked and before it makes a terrain.
 */
#include "engine/render/island_design.h"

#include "engine/reflect/type.h"

namespace Pelorix {

void IslandRise::Describe(Type<IslandRise>& type) {
  type.Field("at", &IslandRise::at).Field("radius", &IslandRise::radius).Field("height", &IslandRise::height);
}

void IslandPath::Describe(Type<IslandPath>& type) {
  type.Field("points", &IslandPath::points).Field("width", &IslandPath::width);
}

void IslandColors::Describe(Type<IslandColors>& type) {
  type.Field("sand", &IslandColors::sand)
      .Field("grass", &IslandColors::grass)
      .Field("meadow", &IslandColors::meadow)
      .Field("bank", &IslandColors::bank)
      .Field("path", &IslandColors::path)
      .Field("cliff", &IslandColors::cliff);
}

void IslandDesign::Describe(Type<IslandDesign>& type) {
  type.Field("outline", &IslandDesign::outline)
      .Field("beachWidth", &IslandDesign::beachWidth)
      .Field("height", &IslandDesign::height)
      .Field("hills", &IslandDesign::hills)
      .Field("crags", &IslandDesign::crags)
      .Field("paths", &IslandDesign::paths)
      .Field("colors", &IslandDesign::colors)
      .Field("seed", &IslandDesign::seed);
}

// Empty lists of hills and crags pass, but a single radius of 0 or less fails the whole design.
// Paths, heights and colours are not looked at, so a path without points is still sound.
bool IslandDesign::IsSound() const {
  const auto hasSize = [](const IslandRise& rise) { return rise.radius > 0; };
  return outline.size() >= 3 && beachWidth > 0 && std::ranges::all_of(hills, hasSize) &&
         std::ranges::all_of(crags, hasSize);
}

}  // namespace Pelorix
