#pragma once

#include <memory>
#include <vector>

#include "engine/render/model_instance.h"

namespace Pelorix {

class GlBuffer;

// Any number of models as one draw call. They are merged into one buffer when first drawn after a change,
// so a batch that stands still is merged once, and a run without pictures never merges at all.
class ModelBatch {
 public:
  ModelBatch();
  ModelBatch(ModelBatch&&) noexcept;
  ~ModelBatch();

  void Add(ModelInstance instance);
  void Clear();
  void SortFarToNear(const Vec3& eye);

  const std::vector<ModelInstance>& Instances() const { return _instances; }
  int TriangleCount() const { return _triangleCount; }
  bool IsEmpty() const { return _triangleCount == 0; }

  // With the program in use, which reads the vertices as content/shaders/model_vertex.glsl does.
  void Draw();

 private:
  std::vector<ModelInstance> _instances;
  int _triangleCount = 0;
  bool _changed = false;
  std::unique_ptr<GlBuffer> _buffer;
};

}  // namespace Pelorix
