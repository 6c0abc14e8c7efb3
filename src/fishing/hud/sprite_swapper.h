#pragma once

#include "engine/core/shared.h"
#include "engine/scene/component.h"

namespace Pelorix {

class Image;
class Sprite;

// Gives an image one of two pictures, when asked or by turns.
class SpriteSwapper : public Component {
 public:
  static void Describe(Type<SpriteSwapper>& type);

  void SetSprite(bool usePrimary);

 private:
  void Enabling() override;
  void Disabling() override { StopAllRoutines(); }

  Routine Alternate();

  bool _animateSprites = false;
  float _animationSpeed = 0.2f;  // Seconds for each picture.
  Ref<Image> _spriteImageComponent;
  Shared<Sprite> _primarySprite;
  Shared<Sprite> _secondarySprite;
};

}  // namespace Pelorix
