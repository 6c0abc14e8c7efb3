#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "gamedata/ids/menu_ids.h"

namespace Pelorix {

class MenuBase;
class SnapPagerMetaMenu;

// The one place through which the game talks to the menus. It turns the pager's page changes into events by
// menu, and passes on requests for a menu. Its static side works while no menu scene is loaded too.
class MenuHandler final : public Component {
 public:
  // The page that the pager last settled on. It outlives the scene, and the starting page does not set it.
  static inline MenuIds ActiveMenu = MenuIds::None;

  static inline Event<> OnInit;
  // The pager goes to that page; in the fishing world the overlay menu opens it as a popup.
  static inline Event<MenuIds> OnOpenMenu;
  static inline Event<MenuIds, bool> OnMenuAvailabilityChanged;
  // The pager has settled on a page, or has set out for it. Popup menus raise neither.
  static inline Event<MenuIds> MenuBecameActive;
  static inline Event<MenuIds> OnMenuSoonToBeActive;

  static void Describe(Type<MenuHandler>& type);
  void Check(ContentCheck& check) const override;

  // From shortly after the first main menu's layout, for the rest of the run.
  static bool Initialized() { return _initialized; }
  static void GoToMenu(MenuIds menu) { OnOpenMenu.Raise(menu); }
  // Forces a page open or shut for as long as it exists.
  static void SetMenuAvailability(MenuIds menu, bool isAvailable) {
    OnMenuAvailabilityChanged.Raise(menu, isAvailable);
  }

  MenuIds StartingMenu() const { return _startingMenu; }
  // False for an index without a page.
  bool IsMenuAvailable(int idx) const;
  // -1 for a menu without a page.
  int GetMenuIndex(MenuIds menuId) const;

 private:
  void Enabling() override;
  void FinishInitializing();
  void OnPanelSelected(int panel);
  void OnPanelChanged(int panel);

  static inline bool _initialized = false;

  Ref<SnapPagerMetaMenu> _snapPager;
  MenuIds _startingMenu = MenuIds::None;
  // In the pager's order.
  std::vector<Ref<MenuBase>> _menus;
};

}  // namespace Pelorix
