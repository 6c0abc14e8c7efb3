#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

class Image;
class UiRect;

// Sweeps a gleam across a button now and then.
class ButtonShine : public Component {
 public:
  static void Describe(Type<ButtonShine>& type);

 private:
  void Wake() override;
  void Enabling() override { _shineRoutine = Start(Shine()); }
  void Disabling() override { _shineRoutine.Stop(); }

  Routine Shine();
  void SetAnchorX(float x);

  Ref<Image> _shineImage;
  float _shineInterval = 2;   // Real seconds.
  float _shineMoveSpeed = 1;  // Widths of the parent a second.
  float _startAnchorX = 0;
  float _endAnchorX = 1;

  Ref<UiRect> _shineTransform;
  RoutineHandle _shineRoutine;
};

}  // namespace Pelorix
