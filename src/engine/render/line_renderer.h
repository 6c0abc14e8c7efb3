#pragma once

#include <vector>

#include "engine/render/renderable.h"

namespace Pelorix {

// A ribbon that faces the camera, through points in world space.
class LineRenderer : public Renderable {
 public:
  static void Describe(Type<LineRenderer>& type);

  int PointCount() const { return int(_points.size()); }
  // Fewer than two draws nothing.
  void SetPointCount(int count) { _points.resize(size_t(std::max(count, 0))); }
  const Vec3& Point(int index) const { return _points.at(size_t(index)); }
  void SetPoint(int index, const Vec3& point) { _points.at(size_t(index)) = point; }

  void Collect(ViewList& list) override;

  float Width = 0.035f;
  Color Tint;
  // How far each span hangs down in its middle, as a fraction of its length.
  float Sag = 0;

 private:
  std::vector<Vec3> _points;
  // When there are any, the points are these objects' positions.
  std::vector<Ref<SceneObject>> _through;
};

}  // namespace Pelorix
