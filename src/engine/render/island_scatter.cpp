/*
 * Chooses random spots for copies of a model on one kind of ground and returns their transforms.
 * Place draws points from a noise sequence begun with the seed, IsGround judges them by the
 * terrain's distances, and a point too near one already in `taken` is refused. Scatters that share
 * that list keep clear of those placed before them, so the order of the calls matters.
 */
#include "engine/render/island_scatter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/reflect/type.h"
#include "engine/render/island_terrain.h"
#include "engine/render/model.h"
#include "engine/render/noise.h"

namespace Pelorix {
namespace {

constexpr int kTriesPerCopy = 200;
constexpr int kTriesPerClumpMember = 6;
constexpr float kMargin = 0.35f;
const Vec2 kDryBeachFromShore(0.9f, kInfinity);
const Vec2 kShallowsFromShore(-3.5f, -0.9f);

// A strip along the borders of turf, paths and crags belongs to no ground, so copies do not
// straddle an edge.
bool IsGround(IslandScatter::Ground ground, const IslandTerrain& terrain, const Vec2& point) {
  using enum IslandScatter::Ground;
  const float inland = terrain.InsideShore(point);
  const auto within = [&](const Vec2& range) { return inland > range.x && inland < range.y; };
  if (ground == shallows) return within(kShallowsFromShore);
  if (ground == beach) return within(kDryBeachFromShore) && terrain.InsideTurf(point) < -kMargin;
  if (terrain.InsideTurf(point) < kMargin) return false;
  bool onCrag = false;
  for (const IslandRise& rise : terrain.Design().crags) {
    const float inside = terrain.InsideCrag(rise, point);
    // With a height of 2 the refused strip runs from 1.05 outside the crag's edge to 0.35 inside
    // it.
    if (inside < kMargin && inside > -kMargin * (1 + rise.height)) return false;  // On its cliff.
    onCrag |= inside > 0;
  }
  return ground == crag ? onCrag : !onCrag && terrain.InsidePath(point) < -kMargin;
}

}  // namespace

void IslandScatter::Describe(Type<IslandScatter>& type) {
  type.Field("model", &IslandScatter::model)
      .Field("colors", &IslandScatter::colors)
      .Field("on", &IslandScatter::on)
      .Field("count", &IslandScatter::count)
      .Field("clump", &IslandScatter::clump)
      .Field("scale", &IslandScatter::scale)
      .Field("spacing", &IslandScatter::spacing)
      .Field("sway", &IslandScatter::sway);
}

std::vector<Mat4> IslandScatter::Place(const IslandTerrain& terrain, int seed,
                                       std::vector<Vec2>& taken) const {
  NoiseSequence noise(seed);
  std::vector<Mat4> copies;
  const auto tryAt = [&](const Vec2& point) {
    const auto crowds = [&](const Vec2& other) { return glm::distance(point, other) < spacing; };
    // A full count refuses as well, so a clump still under way runs out of misses and ends.
    if (std::ssize(copies) == count || !IsGround(on, terrain, point) || std::ranges::any_of(taken, crowds)) {
      return false;
    }
    // Sand in the shallows lies below 0, the height of the waterline, so copies there are lifted
    // to it.
    const Mat4 moved = glm::translate(Mat4(1), Vec3(point.x, std::max(terrain.Height(point), 0.0f), point.y));
    const Mat4 turned = glm::rotate(moved, noise.Next() * 2 * kPi, kUp);
    copies.push_back(glm::scale(turned, Vec3(noise.Within(scale))));
    taken.push_back(point);
    return true;
  };
  const auto anywhereIn = [&](const Vec2& min, const Vec2& max) {
    return Vec2{noise.Within({min.x, max.x}), noise.Within({min.y, max.y})};
  };

  const Rect& extent = terrain.Extent();
  // The area grows with the members: 4 of them at a spacing of 0.5 are sought within 1 of the
  // center on either axis.
  const float clumpRadius = spacing * std::sqrt(float(clump));
  // Up to 200 centers are tried per wanted copy, so the search ends even where there is no room.
  for (int tries = 0; std::ssize(copies) < count && tries / kTriesPerCopy < count; ++tries) {
    const Vec2 center = anywhereIn(extent.min + kShallowsFromShore.x, extent.max - kShallowsFromShore.x);
    if (!tryAt(center)) continue;
    for (int members = 1, misses = 0; members < clump && misses < clump * kTriesPerClumpMember;) {
      ++(tryAt(anywhereIn(center - clumpRadius, center + clumpRadius)) ? members : misses);
    }
  }
  return copies;
}

}  // namespace Pelorix
