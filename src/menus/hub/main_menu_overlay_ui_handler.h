#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "gamedata/ids/menu_ids.h"

namespace Pelorix {

class NavButtonPopup;

// The menus of the fishing world: a panel of buttons, each of which opens its menu as a popup.
class MainMenuOverlayUIHandler : public Component {
 public:
  static inline Event<Ref<MainMenuOverlayUIHandler>> OnMainMenuInitialized;

  static void Describe(Type<MainMenuOverlayUIHandler>& type);

  // Does nothing for a menu without a button.
  void ShowMenu(MenuIds menuId);
  Ref<NavButtonPopup> GetNavButton(MenuIds menuId) const;

  virtual void OnMenuToggleClicked();
  void SetMenuVisible(bool visible);
  bool IsMenuVisible() const { return _menu && _menu->IsActiveSelf(); }
  void ToggleMenuVisibility();

  // Reports the overlay as the screen, and lets the leagues show a result that is waiting.
  void RefreshActiveScreen();
  static void RefreshMainMenu();

 private:
  void Wake() override;
  void Enabling() override;
  void Disabling() override { SetMenuVisible(false); }
  void OnPopupMenuOpened();

  Ref<SceneObject> _menu;
  Ref<SceneObject> _menuTouchShield;
  std::vector<Ref<NavButtonPopup>> _navButtons;
};

}  // namespace Pelorix
