/*
 * Answers walking questions on a single-tile Detour mesh: nearest point, slide, straight line,
 * path and closest edge. Callers carry the NavPoint from one answer into the next question, so its
 * polygon must come from this same mesh. A mask goes through Filter, which writes it into the
 * polygon flags of the mesh itself, so even a lookup changes shared state and two must not run at
 * once on one mesh.
 */
#include "engine/navigation/nav_mesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "engine/core/memory.h"

namespace Pelorix {
namespace {

// Detour tells of a null from its allocator only as a query or a mesh that failed.
const bool kDetourAllocator = [] {
  dtAllocSetCustom([](size_t bytes, dtAllocHint) { return AllocateOrEnd(bytes); },
                   [](void* memory) { std::free(memory); });
  return true;
}();

constexpr int kSearchNodes = 8192;
constexpr int kLongestPathPolygons = 1024;
constexpr int kMostCorners = 256;
constexpr int kMostSlidePolygons = 32;
constexpr float kFarthestSample = 1e4f;

// Detour's own search favours the polygon underfoot over the nearest one, and looks in a box.
class NearestPointSearch : public dtPolyQuery {
 public:
  NearestPointSearch(const dtNavMeshQuery& query, const Vec3& position, float maxDistance)
      : _query(query), _position(position), _distance(maxDistance) {}

  void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
    for (int i = 0; i < count; ++i) {
      Vec3 point;
      _query.closestPointOnPoly(polygons[i], &_position.x, &point.x, nullptr);
      const float distance = glm::distance(point, _position);
      // The limit shrinks with each hit and carries over between the batches in which Detour calls
      // this. Hits at 5, 6 and 3 leave the one at 3; on a tie the later polygon wins.
      if (distance > _distance) continue;
      _distance = distance;
      _nearest = NavPoint{point, polygons[i]};
    }
  }

  const std::optional<NavPoint>& Result() const { return _nearest; }

 private:
  const dtNavMeshQuery& _query;
  Vec3 _position;
  float _distance;
  std::optional<NavPoint> _nearest;
};

bool IsFinite(const Vec3& point) { return std::isfinite(point.x + point.y + point.z); }

// The index wraps, so the side after the last corner closes the polygon: with 4 corners, index 4
// is corner 0.
Vec3 Corner(const dtMeshTile& tile, const dtPoly& polygon, int index) {
  const float* corner = tile.verts + 3 * static_cast<size_t>(polygon.verts[index % polygon.vertCount]);
  return {corner[0], corner[1], corner[2]};
}

struct EdgePoint {
  Vec3 position;
  Vec3 outward;
  float distance;
};

// Recast winds every polygon the same way, which is what tells the outer side of an edge.
EdgePoint NearestOnEdge(const Vec3& start, const Vec3& end, const Vec3& from) {
  const Vec3 along = end - start;
  const Vec3 point = Lerp(start, end, glm::dot(from - start, along) / glm::dot(along, along));
  // Swapping the two factors would point inwards and make FacesOpenSpace probe the wrong side.
  return {point, Normalized(glm::cross(along, kUp)), glm::distance(point, from)};
}

// The nearest point of every edge around the open polygons that can be reached from `from`.
std::vector<EdgePoint> ReachableEdges(const dtNavMesh& mesh, const NavPoint& from) {
  const dtMeshTile& tile = *mesh.getTile(0);
  std::vector<EdgePoint> edges;
  std::vector<unsigned> waiting{mesh.decodePolyIdPoly(from.polygon)};
  std::vector<bool> seen(tile.header->polyCount);
  seen[waiting.front()] = true;
  while (!waiting.empty()) {
    const dtPoly& polygon = tile.polys[waiting.back()];
    waiting.pop_back();
    for (int side = 0; side < polygon.vertCount; ++side) {
      // Detour stores the neighbour's index plus one: 3 means polygon 2, and 0 wraps round to the
      // largest unsigned.
      const unsigned neighbour = polygon.neis[side] - 1u;  // Out of range where there is none.
      // A closed polygon counts as a wall, going by the flags that the last call of Filter left
      // behind.
      if (neighbour >= seen.size() || tile.polys[neighbour].flags == 0) {
        edges.push_back(
            NearestOnEdge(Corner(tile, polygon, side), Corner(tile, polygon, side + 1), from.position));
      } else if (!seen[neighbour]) {
        // Marked when queued, not when visited, so that no polygon waits twice.
        seen[neighbour] = true;
        waiting.push_back(neighbour);
      }
    }
  }
  return edges;
}

}  // namespace

NavMesh::NavMesh(std::vector<unsigned char> data)
    : _data(std::move(data)),
      _mesh(std::make_unique<dtNavMesh>()),
      _query(std::make_unique<dtNavMeshQuery>()),
      _filter(std::make_unique<dtQueryFilter>()) {
  // Flags of 0 leave the buffer ours: Detour works inside `_data`, which must neither move nor go
  // before the mesh does.
  if (dtStatusFailed(_mesh->init(_data.data(), static_cast<int>(_data.size()), 0)) ||
      dtStatusFailed(_query->init(_mesh.get(), kSearchNodes))) {
    throw std::runtime_error("The navigation mesh could not be loaded");
  }
  // The const overload of getTile is the public one. The polygons behind it can still be written,
  // which Filter needs.
  const dtMeshTile& tile = *std::as_const(*_mesh).getTile(0);
  for (int i = 0; i < tile.header->polyCount; ++i) {
    // An area of 32 or more throws here, as there is no mask bit for it.
    _flagsByArea.at(tile.polys[i].getArea()).push_back(&tile.polys[i].flags);
  }
}

// Defined here because the header only declares the Detour types, and unique_ptr needs them
// complete to delete them.
NavMesh::~NavMesh() = default;

// Detour filters by 16 flag bits, too few for 32 areas. So one bit says "open", and is rewritten for the
// areas in which this mask differs from the last.
const dtQueryFilter* NavMesh::Filter(NavAreaMask mask) {
  // Going from mask 0b0101 to 0b0111 leaves only bit 1 set, so only area 1 is rewritten. The first
  // call compares with all areas, which relies on the data arriving with its polygons open.
  const NavAreaMask changed = mask ^ std::exchange(_flaggedAreas, mask);
  for (int area = 0; changed != 0 && area < kNavAreaCount; ++area) {
    if ((changed & NavAreaBit(area)) == 0) continue;
    for (unsigned short* flags : _flagsByArea[area]) *flags = (mask & NavAreaBit(area)) != 0;
  }
  return _filter.get();
}

std::optional<NavPoint> NavMesh::Nearest(const Vec3& position, float maxDistance, NavAreaMask mask) {
  if (!IsFinite(position)) return std::nullopt;
  NearestPointSearch search(*_query, position, maxDistance);
  // The box only gathers candidates. With a limit of 2 its corners lie 3.46 away, and the search
  // itself drops what is beyond 2.
  const Vec3 reach(std::min(maxDistance, kFarthestSample));
  _query->queryPolygons(&position.x, &reach.x, Filter(mask), &search);
  return search.Result();
}

std::optional<NavPoint> NavMesh::Locate(const Vec3& position, NavAreaMask preferred) {
  constexpr float kBorderWidth = 0.2f;
  // Short reaches come first to keep the candidates few. The first hit is already the nearest,
  // since Nearest leaves out what lies beyond the reach.
  for (const float reach : {1.0f, 8.0f, kFarthestSample}) {
    const std::optional<NavPoint> point = Nearest(position, reach, kAllNavAreas);
    if (!point) continue;
    if (preferred & NavAreaBit(AreaAt(*point))) return point;
    // Measured from the point found, not from the position asked about, so a position far off the
    // mesh still gets its border settled.
    return Nearest(point->position, kBorderWidth, preferred).value_or(*point);
  }
  return std::nullopt;
}

int NavMesh::AreaAt(const NavPoint& point) const {
  unsigned char area = 0;
  _mesh->getPolyArea(point.polygon, &area);
  return area;
}

NavPoint NavMesh::OnSurface(uint32_t polygon, const Vec3& position) const {
  NavPoint point{position, polygon};
  _query->closestPointOnPoly(polygon, &position.x, &point.position.x, nullptr);
  return point;
}

NavPoint NavMesh::Slide(const NavPoint& from, const Vec3& target, NavAreaMask mask) {
  std::array<dtPolyRef, kMostSlidePolygons> visited;
  int count = 0;
  Vec3 reached;
  _query->moveAlongSurface(from.polygon, &from.position.x, &target.x, Filter(mask), &reached.x,
                           visited.data(), &count, kMostSlidePolygons);
  // moveAlongSurface does not follow the height of the ground, so the point is put back onto the
  // last polygon visited. A count of 0 means the call failed, and the point stays put.
  return count > 0 ? OnSurface(visited[count - 1], reached) : from;
}

bool NavMesh::CanWalkStraight(const NavPoint& from, const Vec3& target, NavAreaMask mask) {
  dtRaycastHit hit{};
  _query->raycast(from.polygon, &from.position.x, &target.x, Filter(mask), 0, &hit);
  // Detour sets t to FLT_MAX when nothing stops the ray, otherwise to the fraction travelled. The
  // 0 from the initialiser reads as blocked.
  return hit.t > 0.999f;
}

NavPath NavMesh::FindPath(const NavPoint& from, const Vec3& goal, NavAreaMask mask) {
  const NavPoint to = Locate(goal, mask).value_or(from);
  std::array<dtPolyRef, kLongestPathPolygons> polygons;
  int polygonCount = 0;
  // Locate has just rewritten the flags for other masks, so the mask must go through Filter again
  // here.
  _query->findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, Filter(mask), polygons.data(),
                   &polygonCount, kLongestPathPolygons);
  if (polygonCount == 0) return {.partial = true};

  const dtPolyRef last = polygons[polygonCount - 1];
  // When the search stops short, the goal lies outside the last polygon, so the path ends at the
  // point of that polygon closest to it.
  const Vec3 end = OnSurface(last, to.position).position;
  std::array<Vec3, kMostCorners> corners;
  int cornerCount = 0;
  _query->findStraightPath(&from.position.x, &end.x, polygons.data(), polygonCount, &corners.front().x,
                           nullptr, nullptr, &cornerCount, kMostCorners);
  if (cornerCount == 0) return {.partial = true};
  // The first corner is the start, which NavPath leaves out.
  return {{corners.begin() + 1, corners.begin() + cornerCount}, last != to.polygon};
}

bool NavMesh::FacesOpenSpace(const Vec3& edgePoint, const Vec3& outward) {
  constexpr float kClearance = 1.5f;
  // With the clearance of 1.5 the three probes cover 0.5 to 8.5 outwards without a gap. Starting
  // at 0.5 keeps the edge's own ground from counting.
  return std::ranges::none_of(std::array{2.0f, 4.5f, 7.0f}, [&](float distance) {
    return Nearest(edgePoint + outward * distance, kClearance, kAllNavAreas).has_value();
  });
}

std::optional<Vec3> NavMesh::ClosestEdge(const NavPoint& from, NavAreaMask mask) {
  // Called for its effect on the flags, which ReachableEdges reads. The edges must be gathered
  // before FacesOpenSpace opens all areas again.
  Filter(mask);
  std::vector<EdgePoint> edges = ReachableEdges(*_mesh, from);
  if (edges.empty()) return std::nullopt;
  std::ranges::stable_sort(edges, {}, &EdgePoint::distance);
  // In order of distance, so the costly probing ends at the first edge that faces open space. If
  // none does, the nearest edge serves.
  const auto open = std::ranges::find_if(
      edges, [&](const EdgePoint& edge) { return FacesOpenSpace(edge.position, edge.outward); });
  return (open != edges.end() ? *open : edges.front()).position;
}

}  // namespace Pelorix
