/*
 * Gathers quads as loose triangles with premultiplied colours, and cuts them into runs that share
 * an atlas page. Every vertex goes in through AddVertex, which keeps the runs' counts in step with
 * the vertex list. Sorting rebuilds both, and Draw walks the runs in order, uploading once and
 * issuing one call for each.
 */
#include "engine/render/effect_batch.h"

#include <algorithm>

#include "engine/render/gl_buffer.h"
#include "engine/render/overlay.h"
#include "engine/ui/atlas.h"
#include "engine/ui/atlas_textures.h"

namespace Pelorix {
namespace {

constexpr int kDiscTexels = 64;

AtlasPixels PaintSoftDisc() {
  AtlasPixels pixels;
  for (int y = 0; y < kDiscTexels; ++y) {
    for (int x = 0; x < kDiscTexels; ++x) {
      // Measures from the texel's centre, on a scale where the disc's rim is at 1.
      const float radius = glm::length((Vec2(x, y) + 0.5f) * (2.0f / kDiscTexels) - 1.0f);
      // One value fills all four channels, so the white is already premultiplied by its alpha. The
      // fade begins at 0.45 of the radius.
      pixels.insert(pixels.end(), 4, uint8_t(SmoothStep(255, 0, InverseLerp(0.45f, 1, radius))));
    }
  }
  return pixels;
}

}  // namespace

AtlasRegion EffectBatch::SoftDisc() {
  // The constant's address serves as the key, so the disc is painted only when the atlas does not
  // have it yet.
  const Atlas::Key key{&kDiscTexels};
  if (const std::optional<AtlasRegion> known = Atlas::Instance().Find(key)) return *known;
  return Atlas::Instance().Add(key, glm::ivec2(kDiscTexels), PaintSoftDisc);
}

GlBuffer EffectBatch::MakeBuffer() {
  constexpr auto kFloat = VertexAttribute::Kind::Float;
  return GlBuffer(sizeof(Vertex), {{3, kFloat, offsetof(Vertex, position)},
                                   {2, kFloat, offsetof(Vertex, uv)},
                                   {4, kFloat, offsetof(Vertex, premultiplied)}});
}

void EffectBatch::Clear() {
  _vertices.clear();
  _runs.clear();
}

void EffectBatch::Add(const std::array<Vec3, 4>& corners, const AtlasRegion& picture, const Color& color,
                      bool additive) {
  static const std::array<Vec2, 4> kPictureCorners = {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)};
  // With premultiplied blending, an alpha of 0 takes nothing away from what lies behind, so the
  // colour is purely added.
  const Color premultiplied = (color * color.a).WithAlpha(additive ? 0 : color.a);
  // Two triangles that share the diagonal from bottom left to top right.
  for (const size_t corner : {0, 1, 2, 0, 2, 3}) {
    AddVertex({corners[corner], picture.At(kPictureCorners[corner]), premultiplied}, picture.page);
  }
}

void EffectBatch::Add(const Vec3& center, const Vec3& halfRight, const Vec3& halfUp,
                      const AtlasRegion& picture, const Color& color, bool additive) {
  const Vec3 left = center - halfRight;
  const Vec3 right = center + halfRight;
  Add({left - halfUp, left + halfUp, right + halfUp, right - halfUp}, picture, color, additive);
}

void EffectBatch::AddVertex(const Vertex& vertex, int page) {
  if (_runs.empty() || _runs.back().page != page) _runs.push_back({page});
  _vertices.push_back(vertex);
  ++_runs.back().vertexCount;
}

void EffectBatch::SortFarToNear(const Vec3& forward) {
  struct Quad {
    size_t first;
    int page;
    float depth;
  };
  std::vector<Quad> quads;
  size_t first = 0;
  for (const Run& run : _runs) {
    // Quads are added whole on one page, so a run's length is a multiple of six.
    for (const size_t end = first + run.vertexCount; first < end; first += kVerticesPerQuad) {
      // The first corner's depth stands for the whole quad.
      quads.push_back({first, run.page, glm::dot(_vertices[first].position, forward)});
    }
  }
  std::ranges::stable_sort(quads, std::greater(), &Quad::depth);

  // Clear empties the list that is being reordered, so a copy is needed.
  const std::vector<Vertex> unsorted = _vertices;
  Clear();
  for (const Quad& quad : quads) {
    // Runs form anew here: pages 1, 1, 2 sorted into 1, 2, 1 take three calls instead of two.
    for (size_t i = 0; i < kVerticesPerQuad; ++i) AddVertex(unsorted[quad.first + i], quad.page);
  }
}

void EffectBatch::Count(DrawCost& cost) const {
  for (const Run& run : _runs) cost.AddCall(run.vertexCount / 3);
}

void EffectBatch::Draw(GlBuffer& buffer) const {
  buffer.Upload(_vertices);
  size_t first = 0;
  for (const Run& run : _runs) {
    BindAtlasPage(run.page);
    buffer.Draw(first, run.vertexCount);
    first += run.vertexCount;
  }
}

}  // namespace Pelorix
