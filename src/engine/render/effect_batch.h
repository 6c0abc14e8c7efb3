#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"

namespace Pelorix {

class GlBuffer;
struct AtlasRegion;
struct DrawCost;

// Unlit, see-through quads in the world: shadows, lines, sprites, particles. They are drawn in the order they
// were added, in one call for as long as their pictures share a page of the atlas.
class EffectBatch {
 public:
  // A white disc that fades out towards its rim.
  static AtlasRegion SoftDisc();
  static GlBuffer MakeBuffer();

  void Clear();
  // The corners run bottom left, top left, top right, bottom right. An additive quad only ever brightens.
  void Add(const std::array<Vec3, 4>& corners, const AtlasRegion& picture, const Color& color,
           bool additive = false);
  void Add(const Vec3& center, const Vec3& halfRight, const Vec3& halfUp, const AtlasRegion& picture,
           const Color& color, bool additive = false);
  // Along the line of sight. Quads that are equally far keep their order.
  void SortFarToNear(const Vec3& forward);

  bool IsEmpty() const { return _vertices.empty(); }
  void Count(DrawCost& cost) const;
  // With the effect program in use.
  void Draw(GlBuffer& buffer) const;

 private:
  static constexpr size_t kVerticesPerQuad = 6;

  struct Vertex {
    Vec3 position;
    Vec2 uv;
    Color premultiplied;
  };
  struct Run {
    int page = 0;
    size_t vertexCount = 0;
  };

  void AddVertex(const Vertex& vertex, int page);

  std::vector<Vertex> _vertices;
  std::vector<Run> _runs;
};

}  // namespace Pelorix
