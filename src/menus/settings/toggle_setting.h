#pragma once

#include "engine/core/shared.h"
#include "engine/scene/component.h"

namespace Pelorix {

class Image;
class Sprite;

// Swaps a picture with the state of the switch that is bound to it.
class ToggleSetting final : public Component {
 public:
  static void Describe(Type<ToggleSetting>& type);

  void Toggle(bool on);

 private:
  Shared<Sprite> _enabledSprite;
  Shared<Sprite> _disabledSprite;
  Ref<Image> _toggleIcon;
};

}  // namespace Pelorix
