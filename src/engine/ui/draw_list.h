#pragma once

#include <array>
#include <vector>

#include "engine/ui/ui_mesh.h"

namespace Pelorix {

// Takes a point of one flat space to another. Depth plays no part, so a z scale of 0 does no harm.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0};

  Vec2 operator()(const Vec2& point) const { return origin + xAxis * point.x + yAxis * point.y; }
  Affine operator*(const Affine& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            (*this)(inner.origin)};
  }
  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  // How much it enlarges, on average.
  float Scale() const { return std::sqrt(std::abs(Determinant())); }
  // The point that is taken to `point`; not finite when the space has collapsed.
  Vec2 Inverse(const Vec2& point) const;
  Rect BoundsOf(const Rect& rect) const;
};

// True when the two share more than `touchingPixels` across in both directions; edges that only meet do not.
inline bool Overlap(const Rect& a, const Rect& b, float touchingPixels = 0) {
  return std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x) > touchingPixels &&
         std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y) > touchingPixels;
}

// What the ancestors of a graphic do to its looks.
struct DrawStyle {
  Affine toCanvas;
  // In canvas units.
  Rect clip{Vec2(-kInfinity), Vec2(kInfinity)};
  float alpha = 1;
  float brightness = 1;
  // How far the colours are drained, in 0..1.
  float grey = 0;
};

// The triangles of one frame's canvases. Clipping is done here rather than on the graphics card, so only a
// change of atlas page or of canvas space costs a draw call.
class DrawList {
 public:
  struct Vertex {
    Vec3 position;
    Vec2 uv;
    std::array<uint8_t, 4> color;
    Vec3 gainBiasGrey;
  };
  struct Batch {
    int page = 0;
    size_t firstIndex = 0;
    size_t indexCount = 0;
  };

  void Clear();
  // Says where the following meshes go: `toTarget` takes canvas units to pixels or to the world.
  void SetCanvas(const Mat4& toTarget, float pixelsPerUnit);
  void Add(const UiMesh& mesh, const DrawStyle& style);

  const std::vector<Vertex>& Vertices() const { return _vertices; }
  const std::vector<uint32_t>& Indices() const { return _indices; }
  const std::vector<Batch>& Batches() const { return _batches; }

 private:
  template <class Corners>
  void AddFan(const Corners& corners, size_t count, const UiQuad& quad, const DrawStyle& style, float pixels);

  std::vector<Vertex> _vertices;
  std::vector<uint32_t> _indices;
  std::vector<Batch> _batches;
  Mat4 _toTarget{1};
  float _pixelsPerUnit = 1;
};

}  // namespace Pelorix
