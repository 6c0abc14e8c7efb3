/*
 * Draws a line as flat pieces that are turned to the camera and added to the view's effects.
 * Collect first refreshes the points from the followed objects, then skips spans out of view and
 * cuts sagging ones into short pieces.
 */
#include "engine/render/line_renderer.h"

#include "engine/engine.h"
#include "engine/render/view_list.h"
#include "engine/ui/atlas.h"

namespace Pelorix {
namespace {

constexpr int kPiecesPerSaggingSpan = 10;

}  // namespace

REGISTER_TYPE(LineRenderer);

void LineRenderer::Describe(Type<LineRenderer>& type) {
  type.Field("points", &LineRenderer::_points)
      .Field("through", &LineRenderer::_through)
      .Field("width", &LineRenderer::Width)
      .Field("color", &LineRenderer::Tint)
      .Field("sag", &LineRenderer::Sag);
}

void LineRenderer::Collect(ViewList& list) {
  // Points set by hand are lost here when there are objects to follow. An empty reference is
  // skipped, which joins its neighbours directly.
  if (!_through.empty()) _points.clear();
  for (const Ref<SceneObject>& object : _through) {
    if (object) _points.push_back(object->Position());
  }
  const int pieces = Sag == 0 ? 1 : kPiecesPerSaggingSpan;
  for (size_t i = 1; i < _points.size(); ++i) {
    const Vec3& from = _points[i - 1];
    const Vec3& to = _points[i];
    const float drop = Sag * glm::distance(from, to);
    // The box reaches down by the sag, or a span would vanish while its hanging middle was still
    // in view.
    if (!list.view.Sees({glm::min(from, to) - drop, glm::max(from, to) + Width})) continue;
    const auto at = [&](int piece) {
      const float t = float(piece) / float(pieces);
      // A parabola: nothing at the ends and the whole drop at t = 0.5, where 4 * t * (1 - t) is 1.
      return Lerp(from, to, t) - kUp * (4 * drop * t * (1 - t));
    };
    for (int piece = 0; piece < pieces; ++piece) {
      const Vec3 center = (at(piece) + at(piece + 1)) / 2.0f;
      const Vec3 along = at(piece + 1) - center;
      const Vec3 across = Normalized(glm::cross(along, center - list.view.eye)) * (Width / 2);
      list.effects.Add(center, along, across, Atlas::Instance().White(), Tint);
    }
  }
}

}  // namespace Pelorix
