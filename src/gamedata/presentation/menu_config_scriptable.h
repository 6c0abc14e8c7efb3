/*
 * Holds the menu settings as public fields with defaults, and the rows that say what a menu page
 * requires.
 */
#pragma once

#include "engine/reflect/asset.h"
#include "engine/ui/ui_rect.h"
#include "framework/tutorial/tutorial_step_ids.h"
#include "gamedata/ids/item_ids.h"
#include "gamedata/ids/menu_ids.h"
#include "gamedata/inventory/item_sorter.h"

namespace Pelorix {

// How the inventory pages sort, what is equipped at the start, and what opens each menu page.
class MenuConfigScriptable : public Asset {
 public:
  // A row with only menu set asks for level 0, 0 trophies and no tutorial step, and is in use, so
  // a page is restricted only by what its row states.
  struct MenuAccessInfo {
    static void Describe(Type<MenuAccessInfo>& type);

    MenuIds menu{};
    int unlockLevelRequirement = 0;
    int unlockTrophyRequirement = 0;
    TutorialStepIds tutorialStateRequirement = TutorialStepIds::None;
    bool inUse = true;
  };

  static void Describe(Type<MenuConfigScriptable>& type);

  // Null for a page without a row, which counts as locked.
  const MenuAccessInfo* GetMenuAccess(MenuIds menu) const;

  bool twoPlayerModeAvailable = false;

  // Empty braces give the zero value, here and in the fields below; the bool and int settings
  // start at false and 0.
  InventorySortingMethod inventorySortingMethodPrimary{};
  InventorySortingMethod inventorySortingMethodSecondary{};
  bool invertPrimarySorting = false;
  bool invertSecondarySorting = false;
  UiAxis inventoryFillAxis{};
  bool equip2Items = false;
  ItemIds defaultEquippedItem1{};
  ItemIds defaultEquippedItem2{};
  bool negativeStatIsInfinite = false;

  InventorySortingMethod skillInventorySortingMethodPrimary{};
  InventorySortingMethod skillInventorySortingMethodSecondary{};
  bool skillInventoryInvertPrimarySorting = false;
  bool skillInventoryInvertSecondarySorting = false;
  ItemIds defaultEquippedSkillItem1{};
  ItemIds defaultEquippedSkillItem2{};
  ItemIds defaultEquippedSkillItem3{};
  UiAxis skillInventoryFillAxis{};
  int secondSkillUnlockTrophyCount = 0;

  InventorySortingMethod lureInventorySortingMethodPrimary{};
  InventorySortingMethod lureInventorySortingMethodSecondary{};
  bool lureInventoryInvertPrimarySorting = false;
  bool lureInventoryInvertSecondarySorting = false;
  ItemIds defaultEquippedLureItem1{};
  ItemIds defaultEquippedLureItem2{};
  UiAxis lureInventoryFillAxis{};

  // Despite the name it holds whole access rows, keyed by menu, and GetMenuAccess searches it.
  std::vector<MenuAccessInfo> menuNamesInNavBar;
};

}  // namespace Pelorix
