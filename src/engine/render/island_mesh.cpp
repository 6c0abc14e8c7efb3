/*
 * Turns an IslandTerrain into a triangle mesh coloured by vertex. Builder lays out the lattice,
 * and AddFacet sends each triangle through the cuts: shore first, then turf, then one crag after
 * another, and last the paths. Pieces end in AddFloor and cut edges in AddWall, and both append to
 * the one mesh. The tone of the current facet and the crags under the current piece are kept as
 * members, so they must be set before the calls that read them.
 */
#include "engine/render/island_mesh.h"

#include <array>
#include <optional>

#include "engine/render/island_terrain.h"
#include "engine/render/noise.h"

// A jittered lattice of triangles is cut along the edges of the shore, the turf, the crags and the paths, so
// that colours meet in clean lines, and a wall is raised wherever a cut has a step in it.
namespace Pelorix {
namespace {

constexpr float kFacetSize = 0.95f;
// Alternate rows are shifted by half a facet, so before jitter the slanted sides are as long as
// the level ones: 0.5 and 0.866 make a diagonal of 1.
constexpr float kRowSpacing = kFacetSize * 0.866f;
// Added to the depth inside the shore, so the ground runs on this far past the waterline instead
// of ending at it.
constexpr float kSubmergedRim = 0.15f;
constexpr float kCliffOverhang = 0.2f;  // How far the turf hangs down over a cliff.
constexpr float kCliffShadeWidth = 1.3f;
constexpr Color kCliffShade = Color::Hex(0x9CB4D2);

// Seen from above it runs clockwise.
using Polygon = std::vector<Vec2>;

struct Cut {
  Polygon inside;
  Polygon outside;
  // With the inside on its right.
  std::optional<std::array<Vec2, 2>> edge;
};

// Splits a polygon by the sign of `depthInside`, which is measured at its corners only, so a
// border that bends within a facet comes out straight. A depth of exactly 0 counts as outside.
template <class Area>
Cut CutAlong(const Polygon& polygon, const Area& depthInside) {
  Cut cut;
  std::array<Vec2, 2> edge{};
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2& from = polygon[i];
    const Vec2& to = polygon[(i + 1) % polygon.size()];
    const float fromDepth = depthInside(from);
    const float toDepth = depthInside(to);
    (fromDepth > 0 ? cut.inside : cut.outside).push_back(from);
    if ((fromDepth > 0) == (toDepth > 0)) continue;
    // Worded so that both polygons that share this side get the very same point.
    const Vec2 crossing = (from * toDepth - to * fromDepth) / (toDepth - fromDepth);
    // Depths of 1 and -3 put the point a quarter of the way along. The divisor cannot be 0, as one
    // depth is above 0 and the other is not. Both pieces take the point, so they still fit
    // together.
    cut.inside.push_back(crossing);
    cut.outside.push_back(crossing);
    // Slot 0 is where the outline leaves the inside and slot 1 where it comes back, whichever is
    // met first. Crossings come in pairs round a closed outline, so the last copy into `cut.edge`
    // has both ends.
    edge[fromDepth > 0 ? 0 : 1] = crossing;
    cut.edge = edge;
  }
  return cut;
}

Color Shaded(const Color& color, float shade) { return (color * shade).WithAlpha(1); }

class Builder {
 public:
  explicit Builder(const IslandTerrain& terrain)
      : _terrain(terrain), _design(terrain.Design()), _colors(_design.colors) {}

  // Moves the mesh out, so a Builder is good for one call. The lattice starts two steps before the
  // extent and runs past its far side, so that jitter leaves no gap at the rim.
  MeshData Build() && {
    const Vec2 size = _terrain.Extent().Size();
    for (int row = -2; float(row - 2) * kRowSpacing < size.y; ++row) {
      const int shift = row & 1;
      for (int column = -2; float(column - 2) * kFacetSize < size.x; ++column) {
        // The node of the next row that lies between the two below. In row 0 the base is at 0 and
        // 1 and the apex at 0.5; in row 1 the base is at 0.5 and 1.5, and the shift picks the apex
        // at 1.
        const Vec2 apex = Node(column + shift, row + 1);
        _facetTone = Hash01(column, row, _design.seed + 10);
        AddFacet({Node(column, row), apex, Node(column + 1, row)});
        _facetTone = Hash01(column, row, _design.seed + 11);
        AddFacet({Node(column + 1, row), apex, Node(column + shift + 1, row + 1)});
      }
    }
    return std::move(_mesh);
  }

 private:
  // Depends only on column, row and seed, so facets that share a corner compute the same point and
  // no cracks open. Jitter moves a node by at most 0.225 of a facet each way, so triangles do not
  // turn over.
  Vec2 Node(int column, int row) const {
    const Vec2 jitter(Hash01(column, row, _design.seed + 12), Hash01(column, row, _design.seed + 13));
    const Vec2 place((float(column) + 0.5f * float(row & 1)) * kFacetSize, float(row) * kRowSpacing);
    return _terrain.Extent().min + place + (jitter - 0.5f) * (kFacetSize * 0.45f);
  }

  Vec3 Above(const Vec2& point, float lift) const {
    return {point.x, _terrain.SandHeight(point) + lift, point.y};
  }

  void AddFacet(const Polygon& facet) {
    const Cut land = CutAlong(facet, [&](Vec2 p) { return _terrain.InsideShore(p) + kSubmergedRim; });
    const auto insideTurf = [&](Vec2 p) { return _terrain.InsideTurf(p); };
    const Cut turf = CutAlong(land.inside, insideTurf);
    AddFloor(turf.outside, 0, Shaded(_colors.sand, 0.988f + 0.024f * _facetTone));
    if (turf.edge) {
      // The middle of the edge decides for the whole wall whether a path runs over it.
      const bool trodden = _terrain.InsidePath(((*turf.edge)[0] + (*turf.edge)[1]) / 2.0f) > 0;
      AddWall(*turf.edge, insideTurf, {IslandTerrain::kTurfThickness, 0}, {-0.02f, 0.1f},
              trodden ? _colors.path : _colors.bank);
    }
    AddTurf(turf.inside, 0, 0);
  }

  // Stacks the crags from `firstCrag` on upon a piece of turf that earlier ones have lifted by `lift`.
  void AddTurf(const Polygon& piece, size_t firstCrag, float lift) {
    if (piece.empty()) return;
    const float floor = lift + IslandTerrain::kTurfThickness;
    if (firstCrag == _design.crags.size()) {
      // Paths are drawn only on turf that no crag has lifted; -1 puts all of a raised piece
      // outside.
      const Cut path = CutAlong(piece, [&](Vec2 p) { return lift > 0 ? -1 : _terrain.InsidePath(p); });
      AddFloor(path.inside, floor, Shaded(_colors.path, 0.98f + 0.04f * _facetTone));
      AddFloor(path.outside, floor, GrassColor(piece.front(), lift));
      return;
    }
    const IslandRise& crag = _design.crags[firstCrag];
    const auto insideCrag = [&](Vec2 p) { return _terrain.InsideCrag(crag, p); };
    const Cut cut = CutAlong(piece, insideCrag);
    if (cut.edge) AddCliff(*cut.edge, insideCrag, floor, crag.height);
    // On the list only while the inside piece is built, since the outside piece must still be
    // shaded by this crag. With crags of height 1 and 2, ground in both ends at lift 3 and ground
    // in the second alone at 2.
    _cragsUnderfoot.push_back(&crag);
    AddTurf(cut.inside, firstCrag + 1, lift + crag.height);
    _cragsUnderfoot.pop_back();
    AddTurf(cut.outside, firstCrag + 1, lift);
  }

  Color GrassColor(const Vec2& point, float lift) const {
    const float patch = SmoothStep(0, 1, SmoothNoise(point / 3.5f, _design.seed + 14) * 1.8f - 0.5f);
    const float meadow = 0.7f * patch + 0.2f * _facetTone + 0.3f * lift;
    return Lerp(_colors.grass, _colors.meadow, meadow);
  }

  void AddFloor(const Polygon& polygon, float lift, const Color& color) {
    const auto corner = [&](const Vec2& point) {
      return MeshVertex{.position = Above(point, lift), .paint = {color * CliffShade(point)}};
    };
    // A fan from the first corner, which needs a convex polygon. Fewer than three corners add
    // nothing, so callers may pass empty pieces.
    for (size_t i = 2; i < polygon.size(); ++i) {
      _mesh.AddTriangle(corner(polygon[0]), corner(polygon[i - 1]), corner(polygon[i]));
    }
  }

  // Darkens the ground at the foot of a cliff.
  Color CliffShade(const Vec2& point) const {
    float shade = 0;
    for (const IslandRise& crag : _design.crags) {
      // Ground on top of a crag is inside it and would otherwise get its full shade. Crags are
      // told apart by address, so two with equal values stay separate.
      if (std::ranges::count(_cragsUnderfoot, &crag) > 0) continue;
      // Runs from 0 at 1.3 units out to 1 at the cliff, with 0.5 at 0.65. Taking the largest keeps
      // crags close together from darkening the ground twice.
      shade = std::max(shade, InverseLerp(-kCliffShadeWidth, 0, _terrain.InsideCrag(crag, point)));
    }
    return Lerp(kWhite, kCliffShade, shade);
  }

  template <class Area>
  void AddCliff(const std::array<Vec2, 2>& edge, const Area& depthInside, float floor, float height) {
    // With floor 1 and height 2 the turf hangs from 3 to 2.8, and the rock runs from 2.8 over a
    // ledge at 1.9 to a foot at 0.85, below the floor so that no gap shows. Halving the height for
    // low crags keeps the brow above the floor.
    const Vec2 top(floor + height, 0);
    const Vec2 brow(top.x - std::min(kCliffOverhang, height / 2), 0.14f);
    const Vec2 underBrow(brow.x, 0.04f);
    const Vec2 ledge(floor + (brow.x - floor) * 0.5f, 0.1f + height * 0.12f);
    const Vec2 foot(floor - 0.15f, 0.1f + height * 0.24f);
    AddWall(edge, depthInside, top, brow, _colors.bank);
    AddWall(edge, depthInside, underBrow, ledge, Shaded(_colors.cliff, 0.94f + 0.12f * _facetTone));
    AddWall(edge, depthInside, ledge, foot, Shaded(_colors.cliff, 0.96f - 0.1f * _facetTone));
  }

  // `upper` and `lower` are each a height above the sand and a distance out from the edge.
  template <class Area>
  void AddWall(const std::array<Vec2, 2>& edge, const Area& depthInside, const Vec2& upper, const Vec2& lower,
               const Color& color) {
    const auto corner = [&](const Vec2& point, const Vec2& level) {
      // How much the depth drops along an axis, measured 0.3 to either side. The two drops
      // together point away from the inside.
      const auto fall = [&](Vec2 step) { return depthInside(point - step) - depthInside(point + step); };
      const Vec2 outwards = Normalized(Vec2(fall({0.3f, 0}), fall({0, 0.3f})));
      // Varies with place and height alone, so walls that share a corner, such as the two bands
      // meeting at the ledge, stay joined.
      const float roughness = 0.5f + SmoothNoise(point * 1.7f + level.x * 5, _design.seed + 15);
      return Above(point, level.x) + Vec3(outwards.x, 0, outwards.y) * (level.y * roughness);
    };
    const Vec3 upperStart = corner(edge[0], upper);
    const Vec3 lowerEnd = corner(edge[1], lower);
    _mesh.AddTriangle(upperStart, corner(edge[0], lower), lowerEnd, {color});
    _mesh.AddTriangle(upperStart, lowerEnd, corner(edge[1], upper), {color});
  }

  const IslandTerrain& _terrain;
  // This and _colors refer into the terrain's design, so the terrain must outlive the Builder.
  const IslandDesign& _design;
  const IslandColors& _colors;
  MeshData _mesh;
  std::vector<const IslandRise*> _cragsUnderfoot;
  float _facetTone = 0;  // In 0..1: sets each facet a little apart from its neighbours.
};

}  // namespace

MeshData BuildIslandMesh(const IslandTerrain& terrain) { return Builder(terrain).Build(); }

}  // namespace Pelorix
