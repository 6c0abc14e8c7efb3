/*
 * Turns an island's design into signed distances from its edges, and those into heights. The
 * constructor smooths the paths and the outline into curves, then MeasureShore samples the
 * distance to the waterline once on a grid. InsideShore reads that grid, and the turf and the
 * sand's height are derived from it, while paths and crags are measured afresh for each question.
 * Wobbles seeded from the design roughen the edges, so the same design gives the same island.
 */
#include "engine/render/island_terrain.h"

#include "engine/render/noise.h"

namespace Pelorix {
namespace {

constexpr float kGridStep = 0.5f;
constexpr int kStepsPerCurveSpan = 6;

// Passes through b at t = 0 and c at t = 1; a and d only set the direction there.
Vec2 CatmullRom(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d, float t) {
  return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

// Always two points or more. A closed curve ends where it began.
std::vector<Vec2> SmoothCurve(const std::vector<Vec2>& points, bool closed) {
  const int count = int(points.size());
  // A closed curve wraps its indices round; an open one repeats its end points as the neighbours
  // they lack.
  const auto at = [&](int i) { return points[closed ? (i + count) % count : Clamp(i, 0, count - 1)]; };
  const int spans = closed ? count : std::max(1, count - 1);
  std::vector<Vec2> curve;
  // Four points give 4 * 6 + 1 = 25 when closed and 3 * 6 + 1 = 19 when open.
  for (int i = 0; i < spans; ++i) {
    for (int step = 0; step < kStepsPerCurveSpan; ++step) {
      curve.push_back(CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), float(step) / kStepsPerCurveSpan));
    }
  }
  curve.push_back(at(spans));
  return curve;
}

float DistanceToCurve(const std::vector<Vec2>& curve, const Vec2& point) {
  float nearest = kInfinity;
  for (size_t i = 1; i < curve.size(); ++i) {
    const Vec2 along = curve[i] - curve[i - 1];
    const Vec2 offset = point - curve[i - 1];
    // The small term keeps a segment of no length, as in a path of one point, from dividing by
    // zero.
    const Vec2 gap = offset - along * Clamp01(glm::dot(offset, along) / (glm::dot(along, along) + 1e-9f));
    nearest = std::min(nearest, glm::dot(gap, gap));
  }
  return std::sqrt(nearest);
}

// Counts the edges crossed on the way from the point towards +x: an odd number means inside. The
// loop must end on its first point, or its last edge is missed.
bool Encloses(const std::vector<Vec2>& loop, const Vec2& point) {
  bool inside = false;
  for (size_t i = 1; i < loop.size(); ++i) {
    const Vec2& a = loop[i - 1];
    const Vec2& b = loop[i];
    // This also skips level edges, which would divide by zero below, and counts a corner shared by
    // two crossing edges once.
    if ((a.y > point.y) == (b.y > point.y)) continue;
    if (point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) inside = !inside;
  }
  return inside;
}

// In -1..1, with humps about `size` apart.
float Wobble(const Vec2& point, float size, int seed) { return SmoothNoise(point / size, seed) * 2 - 1; }

}  // namespace

IslandTerrain::IslandTerrain(IslandDesign design) : _design(std::move(design)) {
  // Must come before the curves are made: InsidePath pairs curves and paths by index, and
  // SmoothCurve needs a point.
  std::erase_if(_design.paths, [](const IslandPath& path) { return path.points.empty(); });
  for (const IslandPath& path : _design.paths) _pathCurves.push_back(SmoothCurve(path.points, false));
  MeasureShore(SmoothCurve(_design.outline, true));
}

void IslandTerrain::MeasureShore(const std::vector<Vec2>& waterline) {
  _extent = {waterline.front(), waterline.front()};
  for (const Vec2& point : waterline) _extent = {glm::min(_extent.min, point), glm::max(_extent.max, point)};
  _gridOrigin = _extent.min - kShallowsWidth;
  // An extent of 20 gives (20 + 18) / 0.5 + 2 = 78 samples, enough to reach past the far margin.
  _gridSize = glm::ivec2((_extent.Size() + 2 * kShallowsWidth) / kGridStep) + 2;
  for (int y = 0; y < _gridSize.y; ++y) {
    for (int x = 0; x < _gridSize.x; ++x) {
      const Vec2 point = _gridOrigin + Vec2(x, y) * kGridStep;
      const float distance = DistanceToCurve(waterline, point);
      _shoreDistances.push_back(Encloses(waterline, point) ? distance : -distance);
    }
  }
}

float IslandTerrain::InsideShore(const Vec2& point) const {
  // Stops short of the last sample so that cell + 1 exists: with 78 samples the cell is at most
  // 76. Points beyond the grid get the value at its border.
  const Vec2 place = glm::clamp((point - _gridOrigin) / kGridStep, Vec2(0), Vec2(_gridSize) - 1.001f);
  const glm::ivec2 cell(place);
  const Vec2 blend = place - Vec2(cell);
  const auto row = [&](int y) {
    const size_t first = size_t(y) * _gridSize.x + cell.x;
    return Lerp(_shoreDistances[first], _shoreDistances[first + 1], blend.x);
  };
  return Lerp(row(cell.y), row(cell.y + 1), blend.y);
}

float IslandTerrain::InsideTurf(const Vec2& point) const {
  const float beach = _design.beachWidth * (1 + 0.3f * Wobble(point, 5, _design.seed + 1));
  return InsideShore(point) - beach + 0.3f * Wobble(point, 1.3f, _design.seed + 2);
}

float IslandTerrain::InsidePath(const Vec2& point) const {
  // The answer where there are no paths, before the wobble.
  float inside = -kShallowsWidth;
  for (size_t i = 0; i < _pathCurves.size(); ++i) {
    inside = std::max(inside, _design.paths[i].width / 2 - DistanceToCurve(_pathCurves[i], point));
  }
  return inside + 0.16f * Wobble(point, 1.1f, _design.seed + 3);
}

float IslandTerrain::InsideCrag(const IslandRise& crag, const Vec2& point) const {
  const float radius = crag.radius * (1 + 0.22f * Wobble(point, crag.radius * 0.7f, _design.seed + 4));
  return radius - glm::distance(point, crag.at);
}

float IslandTerrain::SandHeight(const Vec2& point) const {
  const float inland = InsideShore(point);
  const float climb = std::min(inland / _design.beachWidth, 1.0f);
  // Steep at the waterline and level at the top of the beach: halfway up, 0.5 * 1.5 gives three
  // quarters of the height. Out at sea `climb` is negative, so the bed keeps falling.
  float height = (_design.height - kTurfThickness) * climb * (2 - climb);
  for (const IslandRise& hill : _design.hills) {
    // Hills die away across the beach, or they would lift the waterline out of the sea.
    height += SmoothStep(hill.height, 0, glm::distance(point, hill.at) / hill.radius) * Clamp01(climb);
  }
  return height;
}

float IslandTerrain::Height(const Vec2& point) const {
  float height = SandHeight(point);
  if (InsideTurf(point) <= 0) return height;
  for (const IslandRise& crag : _design.crags) {
    // Crags that overlap stack their heights.
    if (InsideCrag(crag, point) > 0) height += crag.height;
  }
  return height + kTurfThickness;
}

}  // namespace Pelorix
