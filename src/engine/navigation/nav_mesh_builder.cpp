/*
 * Turns ground triangles and marked volumes into the bytes of one Detour tile by running Recast's
 * stages in a fixed order. BuildNavMeshData makes a Builder for a single run: Rasterize fills the
 * compact cells, MarkVolumes changes their areas, MakePolygons outlines what is still walkable,
 * and Pack hands the result to Detour. The stages share the cells, polygons and heights, and each
 * reads what an earlier one wrote. A stage that fails ends the run with an exception, while ground
 * without a walkable polygon gives an empty vector.
 */
#include "engine/navigation/nav_mesh_builder.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>
#include <recastnavigation/RecastAlloc.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "engine/core/memory.h"

namespace Pelorix {
namespace {

// Recast tells of a null from its allocator only as a build that failed.
const bool kRecastAllocator = [] {
  rcAllocSetCustom([](size_t bytes, rcAllocHint) { return AllocateOrEnd(bytes); },
                   [](void* memory) { std::free(memory); });
  return true;
}();

constexpr float kCellHeight = 0.05f;
constexpr float kMergedRegionArea = 40;
// Counted in cells: at a cell size of 0.25 an outline may stray 0.3 units.
constexpr float kOutlineErrorCells = 1.2f;
constexpr float kLongestEdge = 6;
constexpr float kHeightSampleSpacing = 2;
constexpr float kHeightError = 0.15f;
constexpr float kMostCells = 16e6f;
// Recast keeps area 0 for what cannot be walked on, so ours are stored one higher.
constexpr unsigned char kFirstArea = 1;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("The navigation mesh could not be built");
}

// No points would leave the box inside out, from plus to minus infinity, so callers rule that out
// first.
Bounds BoundsOf(const std::vector<Vec3>& points) {
  Bounds bounds{Vec3(kInfinity), Vec3(-kInfinity)};
  for (const Vec3& point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  return bounds;
}

// The convex outline of the points as seen from above.
std::vector<Vec3> Outline(std::vector<Vec3> points) {
  // Points that differ only in height become neighbours here. Their cross product below has a y of
  // zero, which leaves one of them.
  std::ranges::sort(points, [](const Vec3& a, const Vec3& b) { return a.x != b.x ? a.x < b.x : a.z < b.z; });
  std::vector<Vec3> outline;
  for (int side = 0; side < 2; ++side) {
    // The second pass walks back along the other side and must not remove corners that the first
    // has settled.
    const size_t fixed = outline.size();
    for (const Vec3& point : points) {
      // Zero counts as a wrong turn too, so corners along a straight edge go. For a unit square,
      // given as x and z, the first pass pops (1,0) and leaves (0,0), (0,1), (1,1).
      while (outline.size() >= fixed + 2 &&
             glm::cross(outline.back() - outline[outline.size() - 2], point - outline.back()).y <= 0) {
        outline.pop_back();
      }
      outline.push_back(point);
    }
    // The last point of each pass is the first of the other and would be listed twice. This needs
    // at least one point in the input.
    outline.pop_back();
    std::ranges::reverse(points);
  }
  return outline;
}

// Recast's pipeline: triangles become columns of cells, the cells regions, and the regions polygons.
class Builder {
 public:
  Builder(const NavGeometry& geometry, const NavBuildSettings& settings)
      : _geometry(geometry), _settings(settings) {}

  std::vector<unsigned char> Build() {
    Rasterize();
    MarkVolumes();
    MakePolygons();
    return _polygons->npolys > 0 ? Pack() : std::vector<unsigned char>();
  }

 private:
  // Rounding up keeps clearances from shrinking: a radius of 0.4 with cells of 0.25 is 1.6, so 2
  // cells.
  int Cells(float length) const { return CeilToInt(length / _settings.cellSize); }
  // Divides by the cell size twice, once here and once in Cells: 3 square units at 0.25 are 12,
  // then 48 cells.
  int CellsOfArea(float area) const { return Cells(area / _settings.cellSize); }
  static int Levels(float height) { return CeilToInt(height / kCellHeight); }

  void Rasterize() {
    Bounds bounds = BoundsOf(_geometry.ground);
    // The margin gives perfectly flat ground a box with some height, and keeps its edges away from
    // the rim of the grid.
    bounds.min -= Vec3(1);
    bounds.max += Vec3(1);
    const int width = Cells(bounds.Size().x), depth = Cells(bounds.Size().z);
    // Multiplied as floats because the product of two ints could overflow. With cells of 0.25 the
    // limit is reached at 4000 by 4000 cells, or 1000 by 1000 units.
    Require(static_cast<float>(width) * static_cast<float>(depth) <= kMostCells);
    const Owned<rcHeightfield> columns(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&_context, *columns, width, depth, &bounds.min.x, &bounds.max.x,
                                _settings.cellSize, kCellHeight));

    const float leastUpward = std::cos(_settings.maxSlopeDegrees * kDegreesToRadians);
    for (size_t i = 0; i + 2 < _geometry.ground.size(); i += 3) {
      const Vec3 &a = _geometry.ground[i], &b = _geometry.ground[i + 1], &c = _geometry.ground[i + 2];
      // Only triangles wholly under water are dropped. One that crosses the surface stays, and
      // MarkVolumes removes its wet cells.
      if (std::max({a.y, b.y, c.y}) < _settings.waterLevel) continue;
      // The y of a unit normal is the cosine of the slope, about 0.707 at 45 degrees. Without abs
      // the winding of a triangle would decide whether it can be walked on.
      const bool gentle = std::abs(Normalized(glm::cross(b - a, c - a)).y) >= leastUpward;
      // Steep triangles go in as unwalkable instead of being left out, since they still take
      // headroom from the ground beneath them.
      Require(rcRasterizeTriangle(&_context, &a.x, &b.x, &c.x, gentle ? kFirstArea : RC_NULL_AREA, *columns,
                                  Levels(_settings.maxStep)));
    }

    const int headroom = Levels(_settings.agentHeight), step = Levels(_settings.maxStep);
    // This can make low obstacles walkable, so the headroom filter comes after it and tests those
    // too.
    rcFilterLowHangingWalkableObstacles(&_context, step, *columns);
    rcFilterWalkableLowHeightSpans(&_context, headroom, *columns);
    Require(rcBuildCompactHeightfield(&_context, headroom, step, *columns, *_cells));
  }

  void MarkVolumes() {
    // A cell's height is rounded up, so ground just under the water counts as one level above it.
    const Vec3 seaCorner(_cells->bmax[0], _settings.waterLevel, _cells->bmax[2]);
    // With the water below the whole grid the box would be upside down.
    if (seaCorner.y > _cells->bmin[1])
      rcMarkBoxArea(&_context, _cells->bmin, &seaCorner.x, RC_NULL_AREA, *_cells);
    for (const NavGeometry::Volume& obstacle : _geometry.obstacles) {
      // Reaching down by the agent's height also closes ground under something that hangs too low:
      // an underside at 1.5 blocks ground at 0 for an agent of 1.6.
      Mark(obstacle, RC_NULL_AREA, _settings.agentHeight);
    }
    // Obstacles must be marked before this to get the agent's radius of clearance. Areas come
    // after it, and Recast does not let them bring back a cell that was removed.
    Require(rcErodeWalkableArea(&_context, Cells(_settings.agentRadius), *_cells));
    for (const NavGeometry::Volume& volume : _geometry.areas) {
      Mark(volume, static_cast<unsigned char>(kFirstArea + volume.area), 0);
    }
  }

  void Mark(const NavGeometry::Volume& volume, unsigned char area, float reachBelow) {
    if (volume.points.size() < 3) return;
    const Bounds bounds = BoundsOf(volume.points);
    std::vector<Vec3> outline = Outline(volume.points);
    if (outline.size() < 3) return;
    // Only cell centres are tested, and a thin fence could otherwise slip between two rows of them.
    std::vector<Vec3> grown;
    // Centres lie one cell apart, so half a cell on each side makes even the thinnest outline wide
    // enough to meet them.
    const float margin = _settings.cellSize / 2;
    for (const Vec3& point : outline) {
      for (const float x : {-margin, margin}) {
        for (const float z : {-margin, margin}) grown.push_back(point + Vec3(x, 0, z));
      }
    }
    // Every corner has become four points, and a second pass drops those that fell inside.
    outline = Outline(grown);
    rcMarkConvexPolyArea(&_context, &outline.front().x, static_cast<int>(outline.size()),
                         bounds.min.y - reachBelow, bounds.max.y, area, *_cells);
  }

  void MakePolygons() {
    // Regions are grown from these distances, so they have to exist first.
    Require(rcBuildDistanceField(&_context, *_cells));
    Require(rcBuildRegions(&_context, *_cells, 0, CellsOfArea(_settings.smallestPatch),
                           CellsOfArea(kMergedRegionArea)));
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&_context, *_cells, kOutlineErrorCells, Cells(kLongestEdge), *contours));
    // The polygon mesh stays empty, which Build reads as nothing to walk on.
    if (contours->nconts == 0) return;
    Require(rcBuildPolyMesh(&_context, *contours, DT_VERTS_PER_POLYGON, *_polygons));
    Require(
        rcBuildPolyMeshDetail(&_context, *_polygons, *_cells, kHeightSampleSpacing, kHeightError, *_heights));
  }

  std::vector<unsigned char> Pack() {
    for (int i = 0; i < _polygons->npolys; ++i) {
      // Takes back the shift made when the areas were marked, so that Detour sees the caller's
      // numbers.
      _polygons->areas[i] -= kFirstArea;
      // Detour's query filter passes over polygons that have no flag set.
      _polygons->flags[i] = 1;
    }
    dtNavMeshCreateParams tile{};
    tile.verts = _polygons->verts;
    tile.vertCount = _polygons->nverts;
    tile.polys = _polygons->polys;
    tile.polyAreas = _polygons->areas;
    tile.polyFlags = _polygons->flags;
    tile.polyCount = _polygons->npolys;
    tile.nvp = _polygons->nvp;
    tile.detailMeshes = _heights->meshes;
    tile.detailVerts = _heights->verts;
    tile.detailVertsCount = _heights->nverts;
    tile.detailTris = _heights->tris;
    tile.detailTriCount = _heights->ntris;
    tile.walkableHeight = _settings.agentHeight;
    tile.walkableRadius = _settings.agentRadius;
    tile.walkableClimb = _settings.maxStep;
    tile.cs = _settings.cellSize;
    tile.ch = kCellHeight;
    tile.buildBvTree = true;
    rcVcopy(tile.bmin, _polygons->bmin);
    rcVcopy(tile.bmax, _polygons->bmax);

    unsigned char* bytes = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&tile, &bytes, &size));
    // Detour allocated the bytes, so dtFree has to release them, also when copying them into the
    // vector throws.
    const Owned<void> owner(bytes, dtFree);
    return {bytes, bytes + size};
  }

  // Both are only borrowed and must outlive the Builder.
  const NavGeometry& _geometry;
  const NavBuildSettings& _settings;
  rcContext _context{false};
  Owned<rcCompactHeightfield> _cells{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
  Owned<rcPolyMesh> _polygons{rcAllocPolyMesh(), rcFreePolyMesh};
  Owned<rcPolyMeshDetail> _heights{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

std::vector<unsigned char> BuildNavMeshData(const NavGeometry& geometry, const NavBuildSettings& settings) {
  if (geometry.ground.empty()) return {};
  return Builder(geometry, settings).Build();
}

}  // namespace Pelorix
