#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

// Swings its object between two headings, the shorter way round. Both must lie in 0..360.
class RotateBackAndForward : public Component {
 public:
  static void Describe(Type<RotateBackAndForward>& type);
  void Check(ContentCheck& check) const override;

 private:
  void Enabling() override;
  void Frame() override;

  float _speed = 0;
  float _minY = 0;
  float _maxY = 0;

  Vec3 _goal{0};
};

}  // namespace Pelorix
