/*
 * Shows one of two sprites on an icon, according to the value passed in.
 */
#include "menus/settings/toggle_setting.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"

namespace Pelorix {

REGISTER_TYPE(ToggleSetting);

void ToggleSetting::Describe(Type<ToggleSetting>& type) {
  type.Field("_enabledSprite", &ToggleSetting::_enabledSprite)
      .Field("_disabledSprite", &ToggleSetting::_disabledSprite)
      .Field("_toggleIcon", &ToggleSetting::_toggleIcon)
      .Action("Toggle", &ToggleSetting::Toggle);
}

// Keeps no state: the icon holds its earlier sprite until the first call.
void ToggleSetting::Toggle(bool on) { _toggleIcon->SetSprite(on ? _enabledSprite : _disabledSprite); }

}  // namespace Pelorix
