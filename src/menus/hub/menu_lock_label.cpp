/*
 * Writes the trophy requirement configured for the surrounding page each time the label is
 * enabled, or empties the label if the menu has no config entry.
 */
#include "menus/hub/menu_lock_label.h"

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "gamedata/presentation/menu_config_scriptable.h"
#include "gamedata/registry/game_wrapper.h"
#include "menus/hub/menu_base.h"

namespace Pelorix {

REGISTER_TYPE(MenuLockLabel);

void MenuLockLabel::Describe(Type<MenuLockLabel>& type) {
  type.Field("_trophyCount", &MenuLockLabel::_trophyCount);
}

void MenuLockLabel::Enabling() {
  // The label must sit somewhere below its page's MenuBase.
  const MenuIds menu = Owner().GetInParents<MenuBase>()->MenuId();
  const auto* access = Config<MenuConfigScriptable>()->GetMenuAccess(menu);
  _trophyCount->SetText(access ? ToText(access->unlockTrophyRequirement) : "");
}

}  // namespace Pelorix
