#pragma once

#include <array>
#include <vector>

#include "engine/ui/atlas.h"

namespace Pelorix {

struct UiVertex {
  Vec2 position{0};
  Vec2 uv{0};
  Color color;
};

// A convex four-sided piece of a graphic, in the graphic's own UI units.
struct UiQuad {
  // Bottom left, top left, top right, bottom right.
  std::array<UiVertex, 4> corners;
  int page = 0;
  // For a distance field: how many UI units its values 0..1 span, and the value at which the ink ends.
  float fieldUnits = 0;
  float fieldEdge = 0;
  // Lies under other quads of its graphic, so it fades sooner than they do, or it would darken them.
  bool isUnderlay = false;
  // Adds its light to what is behind it.
  bool additive = false;
};

// The shape of one graphic, drawn in order.
struct UiMesh {
  std::vector<UiQuad> quads;

  // `part` is the piece of the picture to show, in 0..1 from its bottom left.
  UiQuad& Add(const Rect& rect, const AtlasRegion& picture, const Color& color,
              const Rect& part = {Vec2(0), Vec2(1)});
  // Keeps the side of the line through `point` that `normal` points to.
  void Cut(const Vec2& point, const Vec2& normal);
};

// A convex outline that is being cut down.
class UiPolygon {
 public:
  explicit UiPolygon(const std::array<UiVertex, 4>& corners);

  void Cut(const Vec2& point, const Vec2& normal);
  void Cut(const Rect& rect);

  size_t Count() const { return _count; }
  const UiVertex& operator[](size_t index) const { return _vertices[index]; }

 private:
  // Each side of a rectangle adds at most one corner.
  std::array<UiVertex, 8> _vertices;
  size_t _count = 4;
};

}  // namespace Pelorix
