/*
 * Swaps an image between two sprites, on request through SetSprite or in a loop that starts on
 * enabling and stops on disabling.
 */
#include "fishing/hud/sprite_swapper.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"

namespace Pelorix {

REGISTER_TYPE(SpriteSwapper);

void SpriteSwapper::Describe(Type<SpriteSwapper>& type) {
  type.Field("_animateSprites", &SpriteSwapper::_animateSprites)
      .Field("_animationSpeed", &SpriteSwapper::_animationSpeed)
      .Field("_spriteImageComponent", &SpriteSwapper::_spriteImageComponent)
      .Field("_primarySprite", &SpriteSwapper::_primarySprite)
      .Field("_secondarySprite", &SpriteSwapper::_secondarySprite);
}

void SpriteSwapper::SetSprite(bool usePrimary) {
  _spriteImageComponent->SetSprite(usePrimary ? _primarySprite : _secondarySprite);
}

void SpriteSwapper::Enabling() {
  if (_animateSprites) Start(Alternate());
}

// Begins with the secondary sprite and never ends by itself. Stopping the routines on disabling
// keeps a second loop from joining the first at the next enabling.
Routine SpriteSwapper::Alternate() {
  for (bool usePrimary = false;; usePrimary = !usePrimary) {
    SetSprite(usePrimary);
    co_await RealSeconds(_animationSpeed);
  }
}

}  // namespace Pelorix
