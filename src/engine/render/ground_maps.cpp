/*
 * Bakes shore distances and shadows of the still world into textures laid over one rectangle of
 * it, and makes a repeating tile of ripples once. Update compares revisions and then works out the
 * area first, since both maps are sized and placed by it. While shapes are drawn into a map its
 * texels are only lowered, so their order does not matter and the smallest value wins. ApplyTo
 * hands the textures to a shader, with the numbers that lead from a world position to a place on
 * the map.
 */
#include "engine/render/ground_maps.h"

#include <array>

#include "engine/render/gl_program.h"
#include "engine/render/gl_texture.h"
#include "engine/render/island_terrain.h"
#include "engine/render/mesh_data.h"
#include "engine/render/noise.h"
#include "engine/render/still_world.h"

namespace Pelorix {
namespace {

constexpr float kShoreTexelsPerUnit = 5;
constexpr float kShadowTexelsPerUnit = 12;
constexpr float kMaxTexels = 2048;  // What every GL ES 3 device can do.
// Beyond this distance from a shore all sea looks the same.
constexpr float kFarthestShoreDistance = 8;
// The shallows round a rock or a post are this many times narrower than round an island.
constexpr float kObstacleSteepness = 3;
constexpr float kObstacleFoamWidth = 0.22f;
constexpr int kRippleTexels = 256;

using Triangle = std::array<Vec3, 3>;

Vec2 Flat(const Vec3& point) { return {point.x, point.z}; }

// A picture of one channel, laid over an area of the world.
template <class Texel>
class WorldMap {
 public:
  // The size is cut to whole texels and the texel size worked out from the result, so the map
  // still spans the area exactly. At 5 texels a unit, 30.5 units give 152 texels of about 0.2007
  // each.
  WorldMap(const Rect& area, float texelsPerUnit, Texel highest)
      : _origin(area.min),
        _size(glm::min(area.Size() * texelsPerUnit, kMaxTexels)),
        _texelSize(area.Size() / Vec2(_size)),
        _texels(size_t(_size.x) * _size.y, highest) {}

  // Lowers each texel whose centre is in `box` to `valueAt(that centre)`.
  template <class Function>
  void Lower(const Rect& box, const Function& valueAt) {
    // Texel i has its centre at (i + 0.5) texel sizes, hence the half. With texels of 0.2, a box
    // from 1.0 to 1.45 past the origin takes texels 5 to 6, centred at 1.1 and 1.3. A box wholly
    // off the map leaves last below first, and the loops do nothing.
    const glm::ivec2 first = glm::max(glm::ceil((box.min - _origin) / _texelSize - 0.5f), 0.0f);
    const glm::ivec2 last = glm::min(glm::floor((box.max - _origin) / _texelSize - 0.5f), Vec2(_size - 1));
    for (int y = first.y; y <= last.y; ++y) {
      for (int x = first.x; x <= last.x; ++x) {
        Texel& texel = _texels[size_t(y) * _size.x + x];
        texel = std::min<Texel>(texel, valueAt(_origin + (Vec2(x, y) + 0.5f) * _texelSize));
      }
    }
  }

  void Blur() {
    // Averages along the rows, then along the columns. Each pass reads from a copy, or texels
    // already blurred would feed into the next ones. The first and last `step` texels keep their
    // values, as they lack a neighbour on one side.
    for (const size_t step : {size_t(1), size_t(_size.x)}) {
      const std::vector<Texel> sharp = _texels;
      for (size_t i = step; i + step < sharp.size(); ++i) {
        _texels[i] = Texel((sharp[i - step] + sharp[i] + sharp[i + step]) / 3);
      }
    }
  }

  std::unique_ptr<GlTexture> ToTexture(PixelFormat format) const {
    return std::make_unique<GlTexture>(_size.x, _size.y, format, _texels.data());
  }

 private:
  // The constructor fills these in the order they are declared, and the last two are computed from
  // _size, so it must stay ahead of them.
  Vec2 _origin;
  glm::ivec2 _size;
  Vec2 _texelSize;
  std::vector<Texel> _texels;
};

template <class Function>
void ForEachTriangle(const ModelBatch& batch, const Function& visit) {
  for (const ModelInstance& instance : batch.Instances()) {
    const std::vector<MeshVertex>& vertices = instance.mesh->vertices;
    const auto at = [&](size_t i) { return Vec3(instance.toWorld * Vec4(vertices[i].position, 1)); };
    // Vertices are not indexed: every three in a row make a triangle, so their count must be a
    // multiple of 3.
    for (size_t i = 0; i < vertices.size(); i += 3) visit(Triangle{at(i), at(i + 1), at(i + 2)});
  }
}

// Reaches into open, sunlit water on every side, since the maps' edges stand for all that lies beyond.
Rect CoveredArea(const StillWorld& world) {
  // Starts inside out, so the first bounds covered replace it entirely. If nothing is covered it
  // is still inside out, which the check below catches.
  Rect area{Vec2(kInfinity), Vec2(-kInfinity)};
  const auto cover = [&](const Bounds& bounds) {
    area = {glm::min(area.min, Flat(bounds.min)), glm::max(area.max, Flat(bounds.max))};
  };
  for (const auto& [owner, land] : world.Lands()) cover(land.batch.bounds);
  for (const auto& [key, region] : world.Regions()) cover(region.bounds);
  if (area.min.x > area.max.x) area = {};
  return {area.min - IslandTerrain::kShallowsWidth, area.max + IslandTerrain::kShallowsWidth};
}

void MarkWhereItBreaksSurface(const Triangle& triangle, WorldMap<float>& map) {
  // Where the value below climbs back to kFarthestShoreDistance: 8 / 3 + 0.22, about 2.89 units.
  // Texels farther off could not be lowered, so the box stops there.
  constexpr float kReach = kFarthestShoreDistance / kObstacleSteepness + kObstacleFoamWidth;
  for (size_t i = 0; i < 3; ++i) {
    const Vec3& from = triangle[i];
    const Vec3& to = triangle[(i + 1) % 3];
    // Only sides going down through the sea count. A triangle that crosses the surface has exactly
    // one, and on a closed mesh its neighbour runs the shared side upwards, so each crossing is
    // marked once. It also keeps the divisor below above zero: from y = 3 to y = -1 the crossing
    // lies 3 / 4 of the way along.
    if (from.y <= 0 || to.y > 0) continue;
    const Vec2 crossing = Flat(Lerp(from, to, from.y / (from.y - to.y)));
    map.Lower({crossing - kReach, crossing + kReach}, [&](const Vec2& point) {
      // Negative within the foam width, as if on land, 0 at its rim and 3 one unit farther out.
      return (glm::distance(point, crossing) - kObstacleFoamWidth) * kObstacleSteepness;
    });
  }
}

std::unique_ptr<GlTexture> MapShores(const StillWorld& world, const Rect& area) {
  WorldMap<float> map(area, kShoreTexelsPerUnit, kFarthestShoreDistance);
  for (const auto& [owner, land] : world.Lands()) {
    const Rect& extent = land.terrain->Extent();
    const Rect shallows{land.origin + extent.min - kFarthestShoreDistance,
                        land.origin + extent.max + kFarthestShoreDistance};
    // InsideShore grows inland, so its negative is the distance out to sea, and below 0 on land.
    map.Lower(shallows, [&](const Vec2& point) { return -land.terrain->InsideShore(point - land.origin); });
  }
  for (const auto& [key, region] : world.Regions()) {
    ForEachTriangle(region.models,
                    [&](const Triangle& triangle) { MarkWhereItBreaksSurface(triangle, map); });
  }
  return map.ToTexture(PixelFormat::Real);
}

// Shadows are cast on the plane of the sea. Ground at any height finds its own by following the sun's ray.
std::unique_ptr<GlTexture> MapShadows(const StillWorld& world, const Rect& area, const Vec2& slant) {
  WorldMap<uint8_t> map(area, kShadowTexelsPerUnit, 255);
  // A point at height 4 with a slant of (0.5, 0) lands 2 units along x. Parts under water cast
  // from sea level, or their shadows would slip towards the sun.
  const auto cast = [&](const Vec3& point) { return Flat(point) + slant * std::max(point.y, 0.0f); };
  const auto side = [](const Vec2& from, const Vec2& to, const Vec2& point) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x) > 0;
  };
  for (const auto& [key, region] : world.Regions()) {
    ForEachTriangle(region.models, [&](const Triangle& triangle) {
      const Vec2 a = cast(triangle[0]), b = cast(triangle[1]), c = cast(triangle[2]);
      map.Lower({glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))}, [&](const Vec2& point) {
        // A point is inside when it lies on the same side of all three edges. Comparing them with
        // each other, not with a fixed sign, accepts triangles of either winding.
        return side(a, b, point) == side(b, c, point) && side(b, c, point) == side(c, a, point) ? 0 : 255;
      });
    });
  }
  map.Blur();
  return map.ToTexture(PixelFormat::Gray);
}

// Near 0 along the borders between cells round scattered points: the net that sunlight throws in shallows.
float CellBorderDistance(const Vec2& point, int period) {
  float nearest = kInfinity;
  float second = kInfinity;
  for (int neighbour = 0; neighbour < 9; ++neighbour) {
    const glm::ivec2 cell = glm::ivec2(point) + glm::ivec2(neighbour % 3 - 1, neighbour / 3 - 1);
    // Wraps the cell so that opposite borders of the tile use the same scattered points. Adding
    // the period first keeps the remainder from going negative: with 8, cell -1 becomes 7.
    const glm::ivec2 tile = (cell + period) % period;
    const Vec2 center = Vec2(cell) + 0.1f + 0.8f * Vec2(Hash01(tile.x, tile.y, 1), Hash01(tile.x, tile.y, 2));
    const float distance = glm::distance(point, center);
    // Must come before `nearest` is updated, since a new nearest pushes the old one into second
    // place. With 2 and 5 held, a distance of 1 makes them 1 and 2, and a distance of 3 makes them
    // 2 and 3.
    second = std::min(second, std::max(nearest, distance));
    nearest = std::min(nearest, distance);
  }
  // 0 where two points are equally near, rising to 1 on a point itself.
  return 1 - nearest / second;
}

// Red and green are broad swells, blue is the net of light, alpha is fine chop.
std::unique_ptr<GlTexture> MakeRipples() {
  std::vector<uint8_t> texels;
  for (int y = 0; y < kRippleTexels; ++y) {
    for (int x = 0; x < kRippleTexels; ++x) {
      const Vec2 place = Vec2(x, y) / float(kRippleTexels);
      const auto noise = [&](int humps, int seed) { return SmoothNoise(place * float(humps), seed, humps); };
      // Pushed in the order red, green, blue, alpha. The weights of each mix add up to 1, so it
      // stays in the range of the noise and fits a byte.
      for (const float value :
           {0.7f * noise(5, 1) + 0.3f * noise(13, 2), 0.6f * noise(9, 3) + 0.4f * noise(19, 4),
            CellBorderDistance(place * 8.0f, 8), noise(16, 5)}) {
        texels.push_back(uint8_t(value * 255));
      }
    }
  }
  return std::make_unique<GlTexture>(kRippleTexels, kRippleTexels, PixelFormat::Rgba, texels.data(),
                                     TextureFilter::Linear, TextureWrap::Repeat);
}

}  // namespace

// The y of `towardsSun` is a divisor and must not be 0. A sun towards (1, 2, 0) gives a slant of
// (-0.5, 0). The ripples are uploaded here, so this already needs the OpenGL context.
GroundMaps::GroundMaps(const Vec3& towardsSun)
    : _shadowSlant(-Flat(towardsSun) / towardsSun.y), _ripples(MakeRipples()) {}
// Defined here because the unique_ptrs need the complete GlTexture, which the header only
// declares.
GroundMaps::~GroundMaps() = default;

void GroundMaps::Update(const StillWorld& world) {
  if (_revision == world.Revision()) return;
  _revision = world.Revision();
  _area = CoveredArea(world);
  _shore = MapShores(world, _area);
  _shadows = MapShadows(world, _area, _shadowSlant);
}

// Needs an Update beforehand, as the shore and shadow maps are null until then, and `program` in
// use. Binding unit 0 last leaves it the active one.
void GroundMaps::ApplyTo(const GlProgram& program) const {
  _ripples->Bind(2);
  _shadows->Bind(1);
  _shore->Bind(0);
  program.Set("uRipples", 2);
  program.Set("uShadows", 1);
  program.Set("uShore", 0);
  // Subtracting the first two numbers and multiplying by the last two takes a world position to
  // 0..1 across the maps.
  program.Set("uMapArea", Vec4(_area.min, 1.0f / _area.Size()));
  program.Set("uShadowSlant", _shadowSlant);
}

}  // namespace Pelorix
