/*
 * Keeps a panel of popup buttons and answers requests for a menu with the matching button. While
 * the component is enabled, a request raised through MenuHandler reaches ShowMenu, which looks the
 * button up by menu id and lets it open its own popup. An opened popup raises the touch shield; a
 * closed one runs RefreshActiveScreen, which lowers it again, reports the screen and refreshes
 * both leagues.
 */
#include "menus/hub/main_menu_overlay_ui_handler.h"

#include "engine/engine.h"
#include "framework/bootstrap/game_bootstrapper.h"
#include "menus/hub/menu_handler.h"
#include "menus/hub/nav_button_popup.h"
#include "menus/hub/popup_menu_base.h"
#include "progression/league/daily_league_manager.h"
#include "progression/league/league_manager.h"

namespace Pelorix {

REGISTER_TYPE(MainMenuOverlayUIHandler);

void MainMenuOverlayUIHandler::Describe(Type<MainMenuOverlayUIHandler>& type) {
  type.Optional("_menu", &MainMenuOverlayUIHandler::_menu)
      .Field("_menuTouchShield", &MainMenuOverlayUIHandler::_menuTouchShield)
      .Field("_navButtons", &MainMenuOverlayUIHandler::_navButtons)
      .Action("OnMenuToggleClicked", &MainMenuOverlayUIHandler::OnMenuToggleClicked)
      .Action("SetMenuVisible", &MainMenuOverlayUIHandler::SetMenuVisible);
}

void MainMenuOverlayUIHandler::Wake() {
  RefreshActiveScreen();
  OnMainMenuInitialized.Raise(this);
}

void MainMenuOverlayUIHandler::Enabling() {
  ListenWhileEnabled(PopupMenuBase::OnPopupMenuOpened, &MainMenuOverlayUIHandler::OnPopupMenuOpened);
  ListenWhileEnabled(PopupMenuBase::OnPopupMenuClosed, &MainMenuOverlayUIHandler::RefreshActiveScreen);
  ListenWhileEnabled(MenuHandler::OnOpenMenu, &MainMenuOverlayUIHandler::ShowMenu);
  // The panel starts closed on every enabling, whatever state it was left in.
  SetMenuVisible(false);
}

void MainMenuOverlayUIHandler::ShowMenu(MenuIds menuId) {
  if (const auto button = GetNavButton(menuId)) button->GoToMyMenu();
}

Ref<NavButtonPopup> MainMenuOverlayUIHandler::GetNavButton(MenuIds menuId) const {
  for (const auto& button : _navButtons) {
    // The first match wins, so a second button for the same menu is not reached from here.
    if (button->GetMenu() == menuId) return button;
  }
  return {};
}

void MainMenuOverlayUIHandler::OnMenuToggleClicked() {
  ToggleMenuVisibility();
  RefreshActiveScreen();
}

void MainMenuOverlayUIHandler::SetMenuVisible(bool visible) {
  // The panel is optional. Without one the shield is left as it is, and toggling does nothing.
  if (!_menu) return;
  _menu->SetActive(visible);
  if (_menuTouchShield) _menuTouchShield->SetActive(visible);
}

void MainMenuOverlayUIHandler::ToggleMenuVisibility() {
  if (_menu) SetMenuVisible(!_menu->IsActiveSelf());
}

void MainMenuOverlayUIHandler::RefreshActiveScreen() {
  GameBootstrapper::SetScreen("Main Menu");
  RefreshMainMenu();
  _menuTouchShield->SetActive(false);
}

void MainMenuOverlayUIHandler::RefreshMainMenu() {
  DailyLeagueManager::Instance()->RefreshLeague();
  LeagueManager::Instance()->RefreshLeague();
}

void MainMenuOverlayUIHandler::OnPopupMenuOpened() { _menuTouchShield->SetActive(true); }

}  // namespace Pelorix
