#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace Pelorix {

// Bit n allows area n.
using NavAreaMask = uint32_t;
inline constexpr int kNavAreaCount = 32;
inline constexpr NavAreaMask kAllNavAreas = ~NavAreaMask{0};
// The area number is taken modulo 32.
constexpr NavAreaMask NavAreaBit(int area) { return NavAreaMask{1} << (area & (kNavAreaCount - 1)); }

// A point on the mesh. Knowing its polygon settles which side of a border it is on.
struct NavPoint {
  Vec3 position{0};
  uint32_t polygon = 0;
};

struct NavPath {
  std::vector<Vec3> corners;  // Without the start.
  bool partial = false;       // The goal cannot be reached, and the path ends as near to it as it can.
};

// A walkable surface and the questions that can be asked of it. Game code asks through `Navigation`.
class NavMesh {
 public:
  // Takes what `BuildNavMeshData` made, which must not be empty.
  explicit NavMesh(std::vector<unsigned char> data);
  ~NavMesh();

  std::optional<NavPoint> Nearest(const Vec3& position, float maxDistance, NavAreaMask mask);
  // The nearest point however far away, and of any area; `preferred` only decides on a border.
  std::optional<NavPoint> Locate(const Vec3& position, NavAreaMask preferred);
  int AreaAt(const NavPoint& point) const;
  // Goes towards `target`, sliding along the edges in the way.
  NavPoint Slide(const NavPoint& from, const Vec3& target, NavAreaMask mask);
  bool CanWalkStraight(const NavPoint& from, const Vec3& target, NavAreaMask mask);
  NavPath FindPath(const NavPoint& from, const Vec3& goal, NavAreaMask mask);
  std::optional<Vec3> ClosestEdge(const NavPoint& from, NavAreaMask mask);
  // Differs between any two meshes of a run, so that points kept from another one can be told.
  int Id() const { return _id; }

 private:
  const dtQueryFilter* Filter(NavAreaMask mask);
  bool FacesOpenSpace(const Vec3& edgePoint, const Vec3& outward);
  NavPoint OnSurface(uint32_t polygon, const Vec3& position) const;

  static inline int _lastId = 0;

  int _id = ++_lastId;
  std::vector<unsigned char> _data;
  std::unique_ptr<dtNavMesh> _mesh;
  std::unique_ptr<dtNavMeshQuery> _query;
  std::unique_ptr<dtQueryFilter> _filter;
  std::array<std::vector<unsigned short*>, kNavAreaCount> _flagsByArea;
  NavAreaMask _flaggedAreas = kAllNavAreas;
};

}  // namespace Pelorix
