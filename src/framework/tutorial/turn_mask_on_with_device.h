#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

class RectClip;

// Switches on, when the game runs, a clip that the content keeps off.
class TurnMaskOnWithDevice final : public Component {
 public:
  static void Describe(Type<TurnMaskOnWithDevice>& type);

 private:
  void Wake() override;

  Ref<RectClip> _mask;
};

}  // namespace Pelorix
