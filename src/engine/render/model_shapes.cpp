/*
 * Builds the triangles of a single part from its measures. AddModelShape checks the limits shared
 * by all shapes and then picks a ShapeMaker method. Round and boxy shapes become a series of rings
 * with equal corner counts, which are joined side by side and, where needed, closed at the ends.
 * Plates and fans start from a flat outline that is made anticlockwise and then given thickness.
 * The order of corners decides which way a face looks, so rings and outlines must keep their
 * direction.
 */
#include "engine/render/model_shapes.h"

#include <fmt/format.h>

#include <array>
#include <glm/gtc/type_ptr.hpp>

#include "engine/reflect/value.h"
#include "engine/render/model_recipe.h"

namespace Pelorix {
namespace {

// Together these bound the mesh: one stretch of a tube makes at most 16 * 64 * 2 = 2048 side
// triangles.
constexpr int kMaxSides = 64;
constexpr int kMaxSmooth = 16;

using Ring = std::vector<Vec3>;

// Gives exactly `from` at t = 0 and reaches `to` at t = 1. The outer two points only shape the
// slope, which at `from` is half of `to - before`.
Vec4 CatmullRom(const Vec4& before, const Vec4& from, const Vec4& to, const Vec4& after, float t) {
  return from + 0.5f * t *
                    (to - before +
                     t * (2.0f * before - 5.0f * from + 4.0f * to - after +
                          t * (3.0f * (from - to) + after - before)));
}

// The part's points, each of `numbers` numbers, with `smooth` steps of a curve between each two.
std::vector<Vec4> PointsOf(const ModelPart& part, size_t numbers, size_t fewest) {
  if (part.points.size() < fewest) throw DataError(fmt::format("needs {} points", fewest));
  std::vector<Vec4> given;
  for (const std::vector<float>& point : part.points) {
    // The length is checked before copying, as a Vec4 has room for four numbers only. Numbers that
    // are not given stay 0.
    if (point.size() != numbers) throw DataError(fmt::format("a point has {} numbers", numbers));
    std::ranges::copy(point, glm::value_ptr(given.emplace_back(0)));
  }

  std::vector<Vec4> curve;
  // Repeats the end points, so that the first and last stretches have the outer neighbours a curve
  // needs.
  const auto at = [&](int index) { return given[Clamp(index, 0, int(given.size()) - 1)]; };
  for (int i = 0; i + 1 < int(given.size()); ++i) {
    for (int step = 0; step < part.smooth; ++step) {
      curve.push_back(CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), float(step) / part.smooth));
    }
  }
  // The loop adds only the start of each stretch, so the end is added here. Three points with
  // `smooth` 4 give 2 * 4 + 1 = 9.
  curve.push_back(given.back());
  return curve;
}

// Positive when the corners run anticlockwise.
float Turning(const Vec2& a, const Vec2& b, const Vec2& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

std::vector<Vec2> Anticlockwise(const std::vector<Vec4>& points) {
  std::vector<Vec2> outline(points.begin(), points.end());
  float doubleArea = 0;
  // Sums signed triangles from the first corner. Those outside a hollow outline count negative, so
  // the sign of the sum holds for hollow shapes too. For (0,0), (0,1), (1,0) it is -1, and the
  // order is reversed.
  for (size_t i = 2; i < outline.size(); ++i) doubleArea += Turning(outline[0], outline[i - 1], outline[i]);
  if (doubleArea < 0) std::ranges::reverse(outline);
  return outline;
}

// Takes one corner off an anticlockwise outline, such that its triangle covers no other corner.
std::array<Vec2, 3> ClipEar(std::vector<Vec2>& outline) {
  const size_t count = outline.size();
  for (size_t i = 0; i < count; ++i) {
    const Vec2 a = outline[(i + count - 1) % count], b = outline[i], c = outline[(i + 1) % count];
    const auto covered = [&](const Vec2& p) {
      // Compares by value, so a repeated corner does not block its own ear.
      if (p == a || p == b || p == c) return false;
      // A point on the new cut from c to a counts as covered, since cutting there would make the
      // remaining outline touch itself. Points on the two outer edges do not count.
      return Turning(a, b, p) > 0 && Turning(b, c, p) > 0 && Turning(c, a, p) >= 0;
    };
    // Skips inward corners. A straight corner passes and gives a triangle without area, which
    // removes it from the outline.
    if (Turning(a, b, c) < 0 || std::ranges::any_of(outline, covered)) continue;
    outline.erase(outline.begin() + i);
    return {a, b, c};
  }
  throw DataError("the outline crosses itself");
}

// Turns the measures of one part into triangles.
class ShapeMaker {
 public:
  ShapeMaker(MeshData& mesh, const ModelPart& part, const MeshPaint& paint, const MeshPaint& stripe)
      : _mesh(mesh), _part(part), _paint(paint), _stripe(stripe) {}

  void Box() {
    const Vec3 half = _part.size * 0.5f;
    // A bevel beyond the smallest half size would make the inset negative and turn the box inside
    // out.
    const float bevel = Clamp(_part.bevel, 0.0f, std::min({half.x, half.y, half.z}));
    const float x = half.x - bevel, z = half.z - bevel;
    // Eight corners, two for each upright edge. With a rim of 0 the pairs coincide, but the count
    // stays the same so that levels can be joined. Corners run from +z towards +x, which makes the
    // sides look outwards. Even sides are the bevelled edges and take the paint; odd ones are the
    // four flat faces and take the stripe.
    const auto level = [&](float y, float rim) {
      Ring ring{{x, y, z + rim},   {x + rim, y, z},   {x + rim, y, -z}, {x, y, -z - rim},
                {-x, y, -z - rim}, {-x - rim, y, -z}, {-x - rim, y, z}, {-x, y, z + rim}};
      // The width goes from 1 at the bottom to `taper` at the top: a taper of 0.5 gives 0.75 at
      // half height.
      const float width = LerpUnclamped(1.0f, _part.taper, y / _part.size.y + 0.5f);
      for (Vec3& corner : ring) corner *= Vec3(width, 1, width);
      return ring;
    };
    Skin({level(-half.y, 0), level(bevel - half.y, bevel), level(half.y - bevel, bevel), level(half.y, 0)});
  }

  void Ball() {
    // Six sides give 4 levels, hence 5 rings, with the first and last shrunk to the poles.
    const int levels = std::max(2, (_part.sides + 2) / 2);
    std::vector<Vec2> profile;
    for (int i = 0; i <= levels; ++i) {
      const float angle = kPi * i / levels;
      // The sine of a rounded pi is not quite 0, so the top pole is set outright.
      profile.emplace_back(i == levels ? 0 : std::sin(angle) / 2, -std::cos(angle) / 2);
    }
    Spin(profile, _part.size);
  }

  // The profile is [radius, height] in a unit box, scaled by `size` afterwards. A taper of 0 makes
  // a cone.
  void Cylinder() { Spin({{0.5f, -0.5f}, {_part.taper / 2, 0.5f}}, _part.size); }

  void Torus() {
    // The outer rim lies at half of size.x. With size.x 1 and depth 0.2 the tube's middle is at
    // 0.4 and the hole's edge at 0.3.
    const float thickness = _part.depth / 2, radius = _part.size.x / 2 - thickness;
    const std::vector<Vec2> profile{{radius, -thickness},
                                    {radius + thickness, 0},
                                    {radius, thickness},
                                    {radius - thickness, 0},
                                    {radius, -thickness}};
    // The profile ends where it began, so there are no ends to close. Its measures are already
    // full size, hence the scale of 1.
    AddSides(Spun(profile, Vec3(1)));
  }

  void Lathe() {
    // Points are [radius, height] and must run upwards for the sides to look outwards.
    const std::vector<Vec4> points = PointsOf(_part, 2, 2);
    Spin({points.begin(), points.end()}, _part.size);
  }

  // Its points are [z, y, half width, half height].
  void Loft() {
    std::vector<Vec4> points = PointsOf(_part, 4, 2);
    // Rings face +z and must follow one another that way, so a loft given from front to back is
    // reversed.
    if (points.front().x > points.back().x) std::ranges::reverse(points);
    std::vector<Ring> rings;
    for (const Vec4& p : points) rings.push_back(Ellipse({0, p.y, p.x}, kUp * p.w, -kRight * p.z));
    Skin(rings);
  }

  // Its points are [x, y, z, radius].
  void Tube() {
    const std::vector<Vec4> points = PointsOf(_part, 4, 2);
    std::vector<Ring> rings;
    Vec3 side = -kRight;
    for (size_t i = 0; i < points.size(); ++i) {
      // Inner points take their direction from both neighbours, which tilts a ring evenly into a
      // bend. The ends have just one neighbour.
      const Vec3 heading(points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1]);
      // Each ring keeps as near as it can to the one before, so that the tube does not twist.
      Vec3 up = Normalized(glm::cross(side, heading));
      // There is no cross product to use when the tube runs along `side` or its neighbouring
      // points coincide.
      if (up == Vec3(0)) up = kUp;
      side = Normalized(glm::cross(heading, up));
      // `flat` scales only the up direction: 0.5 makes the tube half as high as it is wide.
      rings.push_back(Ellipse(points[i], up * points[i].w * _part.flat, side * points[i].w));
    }
    Skin(rings);
  }

  void Plate() {
    std::vector<Vec2> outline = Anticlockwise(PointsOf(_part, 2, 3));
    const float half = _part.depth / 2;
    // The rim comes first, as clipping ears below uses up the outline. A square gives 8 rim
    // triangles and 2 on each face.
    for (size_t i = 0; i < outline.size(); ++i) {
      const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
      AddInPlane({a, -half}, {b, -half}, {b, half}, _stripe);
      AddInPlane({a, -half}, {b, half}, {a, half}, _stripe);
    }
    while (outline.size() >= 3) {
      const auto [a, b, c] = ClipEar(outline);
      AddInPlane({a, half}, {b, half}, {c, half}, _paint);
      AddInPlane({a, -half}, {c, -half}, {b, -half}, _paint);
    }
  }

  // Rays from the first point, where it is thick, to a sharp edge through all the others.
  void Fan() {
    const std::vector<Vec2> outline = Anticlockwise(PointsOf(_part, 2, 3));
    const Vec2 root(_part.points[0][0], _part.points[0][1]);
    std::vector<Vec3> edge;
    // Reversing may have moved the root to the end, so it is found by value. This works because
    // the curve passes exactly through the given points.
    for (const Vec2& point : outline) {
      if (point != root) edge.emplace_back(point, 0);
    }
    if (edge.empty()) return;

    const Vec3 front(root, _part.depth / 2), back(root, -_part.depth / 2);
    for (size_t i = 0; i + 1 < edge.size(); ++i) {
      AddInPlane(front, edge[i], edge[i + 1], PaintOf(i));
      AddInPlane(back, edge[i + 1], edge[i], PaintOf(i));
    }
    // When the first and last rays meet, the fan goes full circle and has no open flanks to close.
    if (edge.front() == edge.back()) return;
    AddInPlane(front, back, edge.front(), _paint);
    AddInPlane(back, front, edge.back(), _paint);
  }

 private:
  // With an odd number of sides the last and the first get the same paint: of five, sides 0, 2 and
  // 4 are plain.
  const MeshPaint& PaintOf(size_t side) const { return side % 2 == 0 ? _paint : _stripe; }

  // A ring that faces along cross(u, v).
  Ring Ellipse(const Vec3& center, const Vec3& u, const Vec3& v, float firstSide = 0) const {
    Ring ring;
    for (int i = 0; i < _part.sides; ++i) {
      // Corners lie on the ellipse, so flat sides fall inside it. A four-sided cylinder of width 1
      // measures about 0.71 from face to face.
      const float angle = 2 * kPi * (i + firstSide) / _part.sides;
      ring.push_back(center + u * std::cos(angle) + v * std::sin(angle));
    }
    return ring;
  }

  // Starts half a side round, so that a flat face looks forward.
  std::vector<Ring> Spun(const std::vector<Vec2>& profile, const Vec3& size) const {
    std::vector<Ring> rings;
    for (const Vec2& p : profile) {
      rings.push_back(Ellipse(kUp * p.y * size, kForward * p.x * size, kRight * p.x * size, 0.5f));
    }
    return rings;
  }

  void Spin(const std::vector<Vec2>& profile, const Vec3& size) { Skin(Spun(profile, size)); }

  // Rings need equal corner counts and must follow one another in the direction they face; the
  // opposite order turns the sides inwards.
  void AddSides(const std::vector<Ring>& rings) {
    for (size_t i = 0; i + 1 < rings.size(); ++i) {
      const Ring &lower = rings[i], &upper = rings[i + 1];
      for (size_t side = 0; side < lower.size(); ++side) {
        const size_t next = (side + 1) % lower.size();
        _mesh.AddTriangle(lower[side], lower[next], upper[next], PaintOf(side));
        _mesh.AddTriangle(lower[side], upper[next], upper[side], PaintOf(side));
      }
    }
  }

  void Skin(const std::vector<Ring>& rings) {
    AddSides(rings);
    if (_part.open) return;
    const Ring &first = rings.front(), &last = rings.back();
    // Fans out from corner 0, which suits the convex rings made here. The first end reverses its
    // corners so that it looks away from the last.
    for (size_t i = 1; i + 1 < first.size(); ++i) {
      _mesh.AddTriangle(first[0], first[i + 1], first[i], _paint);
      _mesh.AddTriangle(last[0], last[i], last[i + 1], _paint);
    }
  }

  // Corners come as (across, up, out of the plane). These are rotations, so faces stay right side out.
  void AddInPlane(const Vec3& a, const Vec3& b, const Vec3& c, const MeshPaint& paint) {
    // The side plane lays `across` along +z, and the top plane lays `up` along +z.
    const auto place = [&](const Vec3& p) {
      if (_part.plane == ModelPlane::Side) return Vec3(-p.z, p.y, p.x);
      return _part.plane == ModelPlane::Top ? Vec3(p.x, -p.z, p.y) : p;
    };
    _mesh.AddTriangle(place(a), place(b), place(c), paint);
  }

  MeshData& _mesh;
  const ModelPart& _part;
  MeshPaint _paint;
  MeshPaint _stripe;
};

}  // namespace

void AddModelShape(MeshData& mesh, const ModelPart& part, const MeshPaint& paint, const MeshPaint& stripe) {
  // These checks precede the choice of shape, so they hold even for a group or for a shape that
  // ignores the measure.
  if (part.sides < 3 || part.sides > kMaxSides) {
    throw DataError(fmt::format("sides must be 3 to {}", kMaxSides));
  }
  if (part.smooth < 1 || part.smooth > kMaxSmooth) {
    throw DataError(fmt::format("smooth must be 1 to {}", kMaxSmooth));
  }
  // Written as "not all above 0" so that NaN is refused too.
  if (!glm::all(glm::greaterThan(part.size, Vec3(0)))) throw DataError("size must be above 0");

  ShapeMaker maker(mesh, part, paint, stripe);
  switch (part.shape) {
    case ModelShape::Group:
      return;
    case ModelShape::Box:
      return maker.Box();
    case ModelShape::Ball:
      return maker.Ball();
    case ModelShape::Cylinder:
      return maker.Cylinder();
    case ModelShape::Torus:
      return maker.Torus();
    case ModelShape::Lathe:
      return maker.Lathe();
    case ModelShape::Loft:
      return maker.Loft();
    case ModelShape::Tube:
      return maker.Tube();
    case ModelShape::Plate:
      return maker.Plate();
    case ModelShape::Fan:
      return maker.Fan();
  }
}

}  // namespace Pelorix
