#pragma once

#include <vector>

#include "engine/render/island_design.h"

namespace Pelorix {

// The land that a design describes, as questions about a point (x, z) from the island's position.
// The `Inside...` answers are rough distances from that area's edge, negative outside it.
class IslandTerrain {
 public:
  // How far out to sea distances from the shore are known.
  static constexpr float kShallowsWidth = 9;

  // The design must be sound.
  explicit IslandTerrain(IslandDesign design);

  const IslandDesign& Design() const { return _design; }
  // Round the waterline.
  const Rect& Extent() const { return _extent; }

  float InsideShore(const Vec2& point) const;
  float InsideTurf(const Vec2& point) const;
  float InsidePath(const Vec2& point) const;
  float InsideCrag(const IslandRise& crag, const Vec2& point) const;

  // Of the sand, which runs on under the turf.
  float SandHeight(const Vec2& point) const;
  // Of whatever is uppermost.
  float Height(const Vec2& point) const;

  // How far the turf stands proud of the sand.
  static constexpr float kTurfThickness = 0.12f;

 private:
  void MeasureShore(const std::vector<Vec2>& waterline);

  IslandDesign _design;
  Rect _extent;
  std::vector<std::vector<Vec2>> _pathCurves;
  Vec2 _gridOrigin{0};
  glm::ivec2 _gridSize{0};
  std::vector<float> _shoreDistances;
};

}  // namespace Pelorix
