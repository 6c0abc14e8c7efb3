/*
 * Turns the quads of UI meshes into vertices, indices and batches. Add takes each quad to canvas
 * space, cuts it to the clip and hands what is left to AddFan, which applies the canvas matrix and
 * the style. SetCanvas must therefore come before the meshes that it concerns, and meshes must be
 * added in the order in which they are to be drawn.
 */
#include "engine/ui/draw_list.h"

namespace Pelorix {
namespace {

// Rounded, and within 0..255; NaN gives 0.
uint8_t ToByte(float value) { return uint8_t(Clamp(TruncateToInt(value + 0.5f), 0, 255)); }

std::array<uint8_t, 4> Premultiplied(const Color& color, const DrawStyle& style, const UiQuad& quad) {
  // An underlay takes the style's alpha twice and so fades faster than what lies on it: at 0.5 it
  // is down to 0.25.
  float alpha = Clamp01(color.a * style.alpha * (quad.isUnderlay ? style.alpha : 1)) * 255;
  float light = alpha * style.brightness;
  auto channel = [light](float value) { return ToByte(Clamp01(value) * light); };
  // With premultiplied blending, an alpha of 0 adds the colour without covering what is behind.
  return {channel(color.r), channel(color.g), channel(color.b), ToByte(quad.additive ? 0 : alpha)};
}

Vec2 GainAndBias(const UiQuad& quad, float pixelsPerUnit) {
  if (quad.fieldUnits == 0) return {1, 0};
  // However small the text gets, the far end of the field must stay clear.
  float gain = std::max(quad.fieldUnits * pixelsPerUnit, 0.5f / quad.fieldEdge);
  // Puts the edge at one half: an edge of 0.5 with a gain of 4 gives a bias of -1.5, and 0.5 * 4 -
  // 1.5 = 0.5.
  return {gain, 0.5f - quad.fieldEdge * gain};
}

}  // namespace

Vec2 Affine::Inverse(const Vec2& point) const {
  Vec2 p = point - origin;
  return Vec2(p.x * yAxis.y - p.y * yAxis.x, p.y * xAxis.x - p.x * xAxis.y) / Determinant();
}

Rect Affine::BoundsOf(const Rect& rect) const {
  Vec2 center = (*this)(rect.Center());
  // Each axis adds its own reach, whatever its sign, so a quarter turn makes 100 by 20 into 20 by
  // 100.
  Vec2 half = (glm::abs(xAxis * rect.Size().x) + glm::abs(yAxis * rect.Size().y)) * 0.5f;
  return {center - half, center + half};
}

void DrawList::Clear() {
  _vertices.clear();
  _indices.clear();
  _batches.clear();
}

void DrawList::SetCanvas(const Mat4& toTarget, float pixelsPerUnit) {
  _toTarget = toTarget;
  _pixelsPerUnit = pixelsPerUnit;
}

void DrawList::Add(const UiMesh& mesh, const DrawStyle& style) {
  float pixels = style.toCanvas.Scale() * _pixelsPerUnit;
  const Rect& clip = style.clip;
  for (const UiQuad& quad : mesh.quads) {
    std::array<UiVertex, 4> corners = quad.corners;
    Vec2 low(kInfinity), high(-kInfinity);
    for (UiVertex& corner : corners) {
      corner.position = style.toCanvas(corner.position);
      low = glm::min(low, corner.position);
      high = glm::max(high, corner.position);
    }
    if (clip.Contains(low) && clip.Contains(high)) {
      AddFan(corners, corners.size(), quad, style, pixels);
    } else if (Overlap({low, high}, clip)) {
      UiPolygon visible(corners);
      // Clip sides far from the quad, infinite ones too, are drawn in to one unit from it, so the
      // cut gets finite numbers and those sides take nothing off.
      visible.Cut({glm::max(clip.min, low - 1.0f), glm::min(clip.max, high + 1.0f)});
      AddFan(visible, visible.Count(), quad, style, pixels);
    }
  }
}

template <class Corners>
void DrawList::AddFan(const Corners& corners, size_t count, const UiQuad& quad, const DrawStyle& style,
                      float pixels) {
  if (count < 3) return;
  if (_batches.empty() || _batches.back().page != quad.page) _batches.push_back({quad.page, _indices.size()});
  auto first = uint32_t(_vertices.size());
  Vec3 gainBiasGrey(GainAndBias(quad, pixels), style.grey);
  for (size_t i = 0; i < count; ++i) {
    const UiVertex& corner = corners[i];
    // Canvas points have z = 0, so the third column drops out. The fourth component is dropped
    // without a division, so the matrix must not be a perspective one.
    Vec3 position(_toTarget[0] * corner.position.x + _toTarget[1] * corner.position.y + _toTarget[3]);
    _vertices.push_back({position, corner.uv, Premultiplied(corner.color, style, quad), gainBiasGrey});
  }
  // Five corners give 0 1 2, 0 2 3 and 0 3 4, which covers the shape only if it is convex.
  for (uint32_t i = 1; i + 1 < count; ++i) {
    for (uint32_t index : {first, first + i, first + i + 1}) _indices.push_back(index);
  }
  _batches.back().indexCount += (count - 2) * 3;
}

}  // namespace Pelorix
