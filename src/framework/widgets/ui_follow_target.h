#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

// Keeps its object at another's place in the world, plus an offset.
class UIFollowTarget : public Component {
 public:
  static void Describe(Type<UIFollowTarget>& type);

  void SetTarget(const Ref<SceneObject>& target) { _target = target; }
  void SetOffset(const Vec3& offset) { _offset = offset; }

 private:
  void LateFrame() override;

  Ref<SceneObject> _target;
  Vec3 _offset{0};
};

}  // namespace Pelorix
