/*
 * Turns a model recipe into one mesh of colored triangles. A Builder holds a recipe's palette and
 * takes its parts in order: Bare makes the shape, the included model or the nested group, Finished
 * roughens, places and paints it, and AddPart appends its copies. Included models get a Builder of
 * their own, and groups recurse through Build. Order matters, as a dropped part lands on the parts
 * added before it. Bad recipes throw DataError, which gathers part numbers on its way out.
 */
#include "engine/render/model_builder.h"

#include <fmt/format.h>

#include <charconv>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <optional>
#include <utility>

#include "engine/reflect/value.h"
#include "engine/render/model_shapes.h"

namespace Pelorix {
namespace {

constexpr int kMaxCopies = 1000;
constexpr int kMaxTriangles = 50'000;
constexpr float kGoldenAngleDegrees = 137.508f;

// A colour of a recipe, and the slot it fills if it has a name.
struct Swatch {
  Color color;
  std::string slot;
  float shade = 1;

  MeshPaint PaintFor(MeshData& mesh) const {
    // The paint's color has the shade worked in already, while the slot keeps the shade apart for
    // later recoloring.
    return {.color = (color * shade).WithAlpha(1),
            .slot = slot.empty() ? kNoColorSlot : mesh.SlotIndex(slot),
            .shade = shade};
  }
};

using Palette = std::map<std::string, Swatch>;

template <class Number, class... Base>
bool ParseAll(std::string_view text, Number& number, Base... base) {
  // The number must fill the whole text: "0.5" passes, "0.5x" does not.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
  return error == std::errc() && end == text.data() + text.size();
}

// Reads "#rrggbb" or a palette name, either with an optional "*shade". A star that no number
// follows stays part of the name.
Swatch ParseSwatch(std::string_view text, const Palette& palette) {
  float shade = 1;
  if (const size_t star = text.rfind('*'); star != text.npos && ParseAll(text.substr(star + 1), shade)) {
    text = text.substr(0, star);
  }
  if (uint32_t rgb = 0; text.size() == 7 && text[0] == '#' && ParseAll(text.substr(1), rgb, 16)) {
    return {.color = Color::Hex(rgb), .shade = shade};
  }
  const auto named = palette.find(std::string(text));
  if (named == palette.end()) throw DataError(fmt::format("'{}' is not a colour", text));
  // Shades multiply: "sand*0.5" with a sand of shade 0.8 gives 0.4.
  return {named->second.color, named->second.slot, named->second.shade * shade};
}

// A value in -1..1 that depends on nothing but its arguments. Models leave the game's random source alone.
float Noise(int x, int y, int z, int seed) {
  uint32_t hash = 0x9E3779B9u;
  // Unsigned arithmetic wraps round by definition, so the result is the same on every platform.
  for (const int value : {x, y, z, seed}) {
    hash = (hash ^ uint32_t(value)) * 0x85EBCA6Bu;
    hash ^= hash >> 15;
    hash *= 0xC2B2AE35u;
    hash ^= hash >> 13;
  }
  // The top 24 bits: 0 gives -1, and the largest value falls just short of 1.
  return float(hash >> 8) / float(1 << 23) - 1;
}

Mat4 Placement(const Vec3& at, const Vec3& turn, const Vec3& scale = Vec3(1)) {
  // Applied to a point from right to left: scaled, then turned, then moved.
  return glm::scale(glm::translate(Mat4(1), at) * glm::mat4_cast(FromEuler(turn)), scale);
}

// Corners that lie together move together, so the surface stays closed.
void Jitter(MeshData& mesh, float distance, int seed) {
  constexpr float kCellsPerUnit = 997;
  for (MeshVertex& vertex : mesh.vertices) {
    // Corners that round to the same cell, 1/997 wide, get the same shift. It is worked out before
    // the loop, since the position changes axis by axis.
    const glm::ivec3 cell = glm::round(vertex.position * kCellsPerUnit);
    for (int axis = 0; axis < 3; ++axis) {
      vertex.position[axis] += distance * Noise(cell.x, cell.y, cell.z, seed * 3 + axis);
    }
  }
}

void Mottle(MeshData& mesh, float amount, int seed) {
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    MeshPaint& paint = mesh.vertices[i].paint;
    // i / 3 is the triangle's number, so its three corners share one shade and it stays flat in
    // color.
    const float shade = 1 + amount * Noise(int(i / 3), 0, 0, seed);
    paint.color = (paint.color * shade).WithAlpha(1);
    // Kept in the shade as well, or recoloring the slot would wipe out the mottling.
    paint.shade *= shade;
  }
}

// A mixture of two slots belongs to neither.
MeshPaint Mix(const MeshPaint& from, const MeshPaint& to, float t) {
  // The ends return whole paints, so a corner that is not truly mixed keeps its slot and can still
  // be recolored.
  if (t <= 0) return from;
  if (t >= 1) return to;
  return {Lerp(from.color, to.color, t), from.slot == to.slot ? from.slot : kNoColorSlot,
          Lerp(from.shade, to.shade, t), Lerp(from.glow, to.glow, t)};
}

using Polygon = std::vector<MeshVertex>;

// Cuts off and returns what lies short of `distance`; `polygon` keeps the rest.
Polygon SliceOff(Polygon& polygon, const Vec3& along, float distance) {
  constexpr float kOnPlane = 1e-4f;
  const auto height = [&](const MeshVertex& vertex) {
    const float above = glm::dot(vertex.position, along) - distance;
    // Corners within a hair of the plane count as on it, which avoids cutting slivers.
    return std::abs(above) < kOnPlane ? 0 : above;
  };
  if (std::ranges::none_of(polygon, [&](const MeshVertex& vertex) { return height(vertex) < 0; })) return {};

  Polygon below;
  const Polygon whole = std::exchange(polygon, {});
  for (size_t i = 0; i < whole.size(); ++i) {
    const MeshVertex &from = whole[i], &to = whole[(i + 1) % whole.size()];
    // A corner on the plane goes to both sides, and the product test below then adds no second
    // point there.
    if (height(from) <= 0) below.push_back(from);
    if (height(from) >= 0) polygon.push_back(from);
    if (height(from) * height(to) >= 0) continue;
    // Heights of -1 and 3 give -1 / (-1 - 3) = 0.25, a quarter of the way along the edge.
    const float t = height(from) / (height(from) - height(to));
    below.push_back({.position = Lerp(from.position, to.position, t), .paint = Mix(from.paint, to.paint, t)});
    polygon.push_back(below.back());
  }
  return below;
}

void AddPolygon(MeshData& mesh, const Polygon& polygon) {
  // A fan from the first corner, which is right for convex polygons; a triangle stays convex
  // however often it is cut. Fewer than three corners add nothing.
  for (size_t i = 2; i < polygon.size(); ++i) mesh.AddTriangle(polygon[0], polygon[i - 1], polygon[i]);
}

// Triangles are cut where a band crosses them, which gives it clean edges.
void PaintBands(MeshData& mesh, const ModelCoat& coat, const MeshPaint& paint) {
  const std::vector<MeshVertex> whole = std::exchange(mesh.vertices, {});
  for (auto corner = whole.begin(); corner != whole.end(); corner += 3) {
    Polygon rest(corner, corner + 3);
    // Works outwards along the coat's direction until nothing is left. From 1 to 2 with `every` 3
    // it paints 1..2, 4..5, 7..8 and so on; without `every` there is one band.
    for (int band = 0; rest.size() >= 3 && (band == 0 || coat.every > 0); ++band) {
      if (band == kMaxCopies) throw DataError("a coat repeats too often");
      // What lies short of the band keeps its own paint.
      AddPolygon(mesh, SliceOff(rest, coat.along, coat.from + coat.every * band));
      Polygon painted = SliceOff(rest, coat.along, coat.to + coat.every * band);
      for (MeshVertex& vertex : painted) vertex.paint = paint;
      AddPolygon(mesh, painted);
    }
    AddPolygon(mesh, rest);
  }
}

void ApplyCoat(MeshData& mesh, const ModelCoat& coat, const MeshPaint& paint) {
  // A plain band may be open at either end, but an infinite one has no middle to fade through and
  // no next band.
  if ((coat.fade || coat.every > 0) && !std::isfinite(coat.to - coat.from)) {
    throw DataError("a coat that fades or repeats needs `from` and `to`");
  }
  if (!coat.fade) return PaintBands(mesh, coat, paint);
  for (MeshVertex& vertex : mesh.vertices) {
    const float distance = glm::dot(vertex.position, coat.along);
    // Fading cuts no triangles: corners are mixed one by one and the colors blend between them.
    vertex.paint = Mix(vertex.paint, paint, InverseLerp(coat.from, coat.to, distance));
  }
}

// Stands a copy on the outermost face of `surface` that its line of fall meets.
Mat4 Dropped(const Mat4& placement, const Vec3& direction, const MeshData& surface) {
  const Vec3 origin = placement[3];
  std::optional<float> nearest;
  Vec3 normal = kUp;
  for (auto corner = surface.vertices.begin(); corner != surface.vertices.end(); corner += 3) {
    const float approach = glm::dot(direction, corner->normal);
    // Faces turned away from the fall, or edge-on to it, cannot be landed on; this also keeps the
    // division below from zero.
    if (approach >= 0) continue;
    // In multiples of `direction`: from y = 5 along (0, -2, 0) to a face at y = 1 it is (1 - 5) /
    // -2 = 2.
    const float distance = glm::dot(corner->position - origin, corner->normal) / approach;
    const Vec3 hit = origin + direction * distance;
    const auto within = [&](int a, int b) {
      const Vec3 edge = corner[b].position - corner[a].position;
      return glm::dot(glm::cross(edge, hit - corner[a].position), corner->normal) >= -1e-6f;
    };
    // Negative distances count too, so a copy that starts inside the surface is pulled back out
    // onto it.
    if (distance >= nearest.value_or(kInfinity) || !within(0, 1) || !within(1, 2) || !within(2, 0)) continue;
    nearest = distance;
    normal = corner->normal;
  }
  if (!nearest) throw DataError("a dropped copy misses the parts before it");

  // Leaning towards the line of fall evens out the facets that neighbouring copies land on.
  const Quat stand = FromToRotation(kUp, normal - Normalized(direction) * 0.5f);
  // The copy keeps its own turn and scale, is then tilted to stand on the face, and last moved to
  // where it landed.
  return glm::translate(Mat4(1), origin + direction * *nearest) * glm::mat4_cast(stand) *
         Mat4(glm::mat3(placement));
}

// Replaces every placement by `count` of them, each moved by `step(index)`.
template <class Step>
void Multiply(std::vector<Mat4>& placements, int count, Step step) {
  // Checked before anything is made, so a huge count costs no memory. Zero and negative counts are
  // refused too.
  if (count < 1 || placements.size() * count > kMaxCopies) {
    throw DataError(fmt::format("a part has 1 to {} copies", kMaxCopies));
  }
  const std::vector<Mat4> originals = std::exchange(placements, {});
  for (int i = 0; i < count; ++i) {
    // The step goes on the outside, so it moves the whole earlier arrangement: 3 repeats in a ring
    // of 4 make 12 copies.
    for (const Mat4& original : originals) placements.push_back(step(i) * original);
  }
}

Mat4 ListedCopy(const std::vector<float>& copy) {
  if (copy.size() < 3 || copy.size() > 5) throw DataError("a copy is [x, y, z, scale, yaw]");
  // Scale and yaw may be left out: [1, 0, 2] stands at full size and unturned.
  return Placement({copy[0], copy[1], copy[2]}, {0, copy.size() > 4 ? copy[4] : 0, 0},
                   Vec3(copy.size() > 3 ? copy[3] : 1));
}

// A sunflower spiral: even cover with no two copies on one spot.
Mat4 ScatteredCopy(const ModelScatter& scatter, int index, int seed) {
  const auto noise = [&](int channel) { return Noise(index, channel, 0, seed); };
  // The square root gives equal areas equal numbers. With 10 copies and a radius of 2 they lie
  // from about 0.35 to 1.93 out.
  const float reach = scatter.radius * std::sqrt((index + 0.3f) / scatter.count);
  const Vec3 at = AngleAxis(kGoldenAngleDegrees * index + 20 * noise(0), kUp) * kForward * reach;
  return Placement(at, {scatter.tilt * noise(1), 180 * noise(2), scatter.tilt * noise(3)},
                   Vec3(1 - scatter.shrink * std::abs(noise(4))));
}

// Where the copies of a part go, relative to the part as it is placed.
std::vector<Mat4> CopiesOf(const ModelPart& part) {
  // Starts from one unmoved copy, which the repeat, the list, the scatter and the ring multiply in
  // that order. Changing the order changes the pattern.
  std::vector<Mat4> copies{Mat4(1)};
  Multiply(copies, part.repeat.count, [&, &repeat = part.repeat](float i) {
    // Copy 0 stays as it is, since any scale to the power 0 is 1. A scale of 0.5 makes the next
    // ones 0.5 and 0.25.
    return Placement(repeat.move * i, repeat.turn * i, Vec3(std::pow(repeat.scale, i)));
  });
  if (!part.copies.empty()) {
    Multiply(copies, int(part.copies.size()), [&](int i) { return ListedCopy(part.copies[i]); });
  }
  if (part.scatter.count != 0) {
    Multiply(copies, part.scatter.count, [&](int i) { return ScatteredCopy(part.scatter, i, part.seed); });
  }
  Multiply(copies, part.ring, [&](float i) { return Placement(Vec3(0), kUp * (360 * i / part.ring)); });
  return copies;
}

// Builds the parts of one recipe with one set of colours.
class Builder {
 public:
  Builder(const ModelRecipe& recipe, const ModelRecipeSource& source) : _source(source) {
    for (const auto& [name, text] : recipe.colors) {
      // Parsed against an empty palette, so a recipe's colors cannot refer to each other. The
      // shade is folded into the color, leaving the slot's own at 1, so a recoloring replaces the
      // color outright.
      _palette[name] = {ParseSwatch(text, {}).color * ParseSwatch(text, {}).shade, name};
    }
  }

  MeshData Build(const std::vector<ModelPart>& parts) const {
    MeshData mesh;
    for (size_t i = 0; i < parts.size(); ++i) {
      try {
        AddPart(mesh, parts[i]);
      } catch (const DataError& error) {
        // Nested groups and included models add their own numbers, as in "part 2: part 1: ...".
        throw DataError(fmt::format("part {}: {}", i + 1, error.what()));
      }
    }
    return mesh;
  }

 private:
  MeshPaint Paint(const std::string& text, MeshData& mesh) const {
    return ParseSwatch(text, _palette).PaintFor(mesh);
  }

  MeshData Included(const ModelPart& part) const {
    const ModelRecipe& recipe = _source(part.model);
    Builder builder(recipe, _source);
    for (const auto& [name, text] : part.colors) {
      // A misspelt name would otherwise be ignored without a word.
      if (!builder._palette.contains(name)) {
        throw DataError(fmt::format("{} has no colour '{}'", part.model, name));
      }
      // Read with the outer palette, so the included parts fill the outer recipe's slot. A plain
      // "#rrggbb" leaves them without one.
      builder._palette[name] = ParseSwatch(text, _palette);
    }
    return builder.Build(recipe.parts);
  }

  MeshData Bare(const ModelPart& part) const {
    // The three conditions are added up as 0 or 1 each, so none at all is refused as well as two.
    if ((part.shape != ModelShape::Group) + !part.model.empty() + !part.parts.empty() != 1) {
      throw DataError("needs exactly one of `shape`, `model` and `parts`");
    }
    if (!part.model.empty()) return Included(part);
    if (!part.parts.empty()) return Build(part.parts);

    MeshData mesh;
    // Slot indices belong to the mesh they were made for, so the paint must come from the one it
    // is used on.
    const MeshPaint paint = Paint(part.color, mesh);
    AddModelShape(mesh, part, paint, part.stripe.empty() ? paint : Paint(part.stripe, mesh));
    if (mesh.vertices.empty()) throw DataError("the shape has no surface");
    return mesh;
  }

  MeshData Finished(const ModelPart& part) const {
    MeshData bare = Bare(part);
    // Done before placing, so the part's scale stretches the jitter too, and Append then works out
    // the normals of the moved corners.
    if (part.jitter != 0) Jitter(bare, part.jitter, part.seed);
    MeshData mesh;
    mesh.Append(bare, Placement(part.at, part.turn, part.scale));
    if (part.mottle != 0) Mottle(mesh, part.mottle, part.seed);
    // Coats come after the mottling and cover it. They are measured on the placed part, in the
    // space of the parts around it.
    for (const ModelCoat& coat : part.coats) ApplyCoat(mesh, coat, Paint(coat.color, mesh));
    // Last, so that coated corners glow as well.
    for (MeshVertex& vertex : mesh.vertices) vertex.paint.glow = std::max(vertex.paint.glow, part.glow);
    return mesh;
  }

  void AddPart(MeshData& mesh, const ModelPart& part) const {
    const MeshData finished = Finished(part);
    std::vector<Mat4> copies = CopiesOf(part);
    if (part.drop != Vec3(0)) {
      const Mat4 toPart = glm::translate(Mat4(1), part.at), fromPart = glm::translate(Mat4(1), -part.at);
      // The finished part already contains its `at`. The copy falls from where that puts it, and
      // fromPart takes it out again so that it is not applied twice.
      for (Mat4& copy : copies) copy = Dropped(copy * toPart, part.drop, mesh) * fromPart;
    }
    // After the drop, so the mirrored copies match the landed ones exactly. They count towards the
    // limit on copies.
    if (part.mirror) Multiply(copies, 2, [](int i) { return glm::scale(Mat4(1), Vec3(i ? -1 : 1, 1, 1)); });

    // Checked before appending. Groups and included models pass through here as well, so the limit
    // holds at each level.
    if (mesh.TriangleCount() + finished.TriangleCount() * copies.size() > kMaxTriangles) {
      throw DataError(fmt::format("makes more than {} triangles", kMaxTriangles));
    }
    for (const Mat4& copy : copies) mesh.Append(finished, copy);
  }

  const ModelRecipeSource& _source;
  Palette _palette;
};

}  // namespace

MeshData BuildModel(const ModelRecipe& recipe, const ModelRecipeSource& source) {
  // Covers the outermost recipe; an empty one that is included comes through Build and adds
  // nothing.
  if (recipe.parts.empty()) throw DataError("a model needs parts");
  return Builder(recipe, source).Build(recipe.parts);
}

}  // namespace Pelorix
