/*
 * Builds the quads of a graphic and trims them along straight lines. Cutting a mesh turns each
 * quad into a polygon, clips that, and splits what is left into quads again, with position,
 * picture coordinates and colour interpolated at the new corners.
 */
#include "engine/ui/ui_mesh.h"

#include <utility>

namespace Pelorix {

// The returned reference lasts only until another quad is added, as the vector may move.
UiQuad& UiMesh::Add(const Rect& rect, const AtlasRegion& picture, const Color& color, const Rect& part) {
  Rect uv{picture.At(part.min), picture.At(part.max)};
  UiQuad& quad = quads.emplace_back();
  quad.corners = {{{rect.min, uv.min, color},
                   {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color},
                   {rect.max, uv.max, color},
                   {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color}}};
  quad.page = picture.page;
  return quad;
}

void UiMesh::Cut(const Vec2& point, const Vec2& normal) {
  for (UiQuad quad : std::exchange(quads, {})) {
    UiPolygon rest(quad.corners);
    rest.Cut(point, normal);
    // Fans out from corner 0, two triangles to a quad. Five corners give 0 1 2 3 and 0 3 4 4, the
    // last corner repeated; fewer than three give nothing.
    for (size_t i = 1; i + 1 < rest.Count(); i += 2) {
      quad.corners = {rest[0], rest[i], rest[i + 1], rest[std::min(i + 2, rest.Count() - 1)]};
      quads.push_back(quad);
    }
  }
}

UiPolygon::UiPolygon(const std::array<UiVertex, 4>& corners) {
  std::ranges::copy(corners, _vertices.begin());
}

void UiPolygon::Cut(const Vec2& point, const Vec2& normal) {
  const auto before = _vertices;
  size_t count = std::exchange(_count, 0);
  auto keep = [this](const UiVertex& vertex) {
    if (_count < _vertices.size()) _vertices[_count++] = vertex;
  };
  for (size_t i = 0; i < count; ++i) {
    const UiVertex& a = before[i];
    const UiVertex& b = before[(i + 1) % count];
    float sideA = glm::dot(a.position - point, normal);
    float sideB = glm::dot(b.position - point, normal);
    if (sideA >= 0) keep(a);
    // No crossing between a and b. A corner exactly on the line has side 0 and was kept above, so
    // it is not added twice.
    if (sideA * sideB >= 0) continue;
    // With sides 3 and -1, t is 3 / 4, three quarters of the way from a to b.
    float t = sideA / (sideA - sideB);
    keep({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)});
  }
}

void UiPolygon::Cut(const Rect& rect) {
  Cut(rect.min, {1, 0});
  Cut(rect.min, {0, 1});
  Cut(rect.max, {-1, 0});
  Cut(rect.max, {0, -1});
}

}  // namespace Pelorix
