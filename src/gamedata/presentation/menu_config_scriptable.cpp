/*
 * Describes the menu settings to the reflection system field by field and finds the access row of
 * a menu page. The settings are public data without accessors; only the access rows have a
 * look-up. No requirement is checked here: GetMenuAccess returns the row, and comparing its level,
 * trophies and tutorial step with the player's is left to the caller.
 */
#include "gamedata/presentation/menu_config_scriptable.h"

#include "engine/reflect/type.h"
#include "gamedata/registry/entry_lookup.h"

namespace Pelorix {

// Only the asset is registered. MenuAccessInfo has a Describe of its own and appears as the
// element type of menuNamesInNavBar.
REGISTER_TYPE(MenuConfigScriptable);

void MenuConfigScriptable::MenuAccessInfo::Describe(Type<MenuAccessInfo>& type) {
  type.Field("menu", &MenuAccessInfo::menu)
      .Field("unlockLevelRequirement", &MenuAccessInfo::unlockLevelRequirement)
      .Field("unlockTrophyRequirement", &MenuAccessInfo::unlockTrophyRequirement)
      .Field("tutorialStateRequirement", &MenuAccessInfo::tutorialStateRequirement)
      .Field("inUse", &MenuAccessInfo::inUse);
}

void MenuConfigScriptable::Describe(Type<MenuConfigScriptable>& type) {
  // The inventory settings come in three parallel sets: without prefix, with skill and with lure.
  // Each has two sorting methods, two invert flags, default items and a fill axis; the skill set
  // has three default items and the others two. A new member needs its own Field call to be
  // described.
  type.Field("twoPlayerModeAvailable", &MenuConfigScriptable::twoPlayerModeAvailable)
      .Field("inventorySortingMethodPrimary", &MenuConfigScriptable::inventorySortingMethodPrimary)
      .Field("inventorySortingMethodSecondary", &MenuConfigScriptable::inventorySortingMethodSecondary)
      .Field("invertPrimarySorting", &MenuConfigScriptable::invertPrimarySorting)
      .Field("invertSecondarySorting", &MenuConfigScriptable::invertSecondarySorting)
      .Field("inventoryFillAxis", &MenuConfigScriptable::inventoryFillAxis)
      .Field("equip2Items", &MenuConfigScriptable::equip2Items)
      .Field("defaultEquippedItem1", &MenuConfigScriptable::defaultEquippedItem1)
      .Field("defaultEquippedItem2", &MenuConfigScriptable::defaultEquippedItem2)
      .Field("negativeStatIsInfinite", &MenuConfigScriptable::negativeStatIsInfinite)
      .Field("skillInventorySortingMethodPrimary", &MenuConfigScriptable::skillInventorySortingMethodPrimary)
      .Field("skillInventorySortingMethodSecondary",
             &MenuConfigScriptable::skillInventorySortingMethodSecondary)
      .Field("skillInventoryInvertPrimarySorting", &MenuConfigScriptable::skillInventoryInvertPrimarySorting)
      .Field("skillInventoryInvertSecondarySorting",
             &MenuConfigScriptable::skillInventoryInvertSecondarySorting)
      .Field("defaultEquippedSkillItem1", &MenuConfigScriptable::defaultEquippedSkillItem1)
      .Field("defaultEquippedSkillItem2", &MenuConfigScriptable::defaultEquippedSkillItem2)
      .Field("defaultEquippedSkillItem3", &MenuConfigScriptable::defaultEquippedSkillItem3)
      .Field("skillInventoryFillAxis", &MenuConfigScriptable::skillInventoryFillAxis)
      .Field("secondSkillUnlockTrophyCount", &MenuConfigScriptable::secondSkillUnlockTrophyCount)
      .Field("lureInventorySortingMethodPrimary", &MenuConfigScriptable::lureInventorySortingMethodPrimary)
      .Field("lureInventorySortingMethodSecondary",
             &MenuConfigScriptable::lureInventorySortingMethodSecondary)
      .Field("lureInventoryInvertPrimarySorting", &MenuConfigScriptable::lureInventoryInvertPrimarySorting)
      .Field("lureInventoryInvertSecondarySorting",
             &MenuConfigScriptable::lureInventoryInvertSecondarySorting)
      .Field("defaultEquippedLureItem1", &MenuConfigScriptable::defaultEquippedLureItem1)
      .Field("defaultEquippedLureItem2", &MenuConfigScriptable::defaultEquippedLureItem2)
      .Field("lureInventoryFillAxis", &MenuConfigScriptable::lureInventoryFillAxis)
      .Field("menuNamesInNavBar", &MenuConfigScriptable::menuNamesInNavBar);
}

// The return type needs its full name, since it stands before the class scope opens. The parameter
// list can use short names.
const MenuConfigScriptable::MenuAccessInfo* MenuConfigScriptable::GetMenuAccess(MenuIds menu) const {
  // A row with inUse set to false is returned like the others, so a non-null result does not mean
  // that the page is open.
  return FindEntry(menuNamesInNavBar, &MenuAccessInfo::menu, menu);
}

}  // namespace Pelorix
