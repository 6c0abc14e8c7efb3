#pragma once

#include "engine/core/shared.h"
#include "engine/scene/component.h"

namespace Pelorix {

class Material;

// Slides a material's pattern in steps.
class UVScroller : public Component {
 public:
  static void Describe(Type<UVScroller>& type);

 private:
  void Wake() override;
  void Enabling() override;
  void Disabling() override { _scrolling.Stop(); }

  Routine Scroll();

  // Seconds between steps.
  float _frameRate = 0.05f;
  Vec2 _direction{0};
  Shared<Material> _scrollMaterial;

  RoutineHandle _scrolling;
};

}  // namespace Pelorix
