/*
 * Translates between the pager's panel numbers and menu ids. A panel's number is used directly as
 * an index into _menus, so the list must follow the pager's order, which Check verifies. The
 * handler reports itself initialized at once if it has no pager or the pager is ready, and
 * otherwise waits for the pager's OnInit.
 */
#include "menus/hub/menu_handler.h"

#include "engine/engine.h"
#include "engine/reflect/content_check.h"
#include "framework/bootstrap/game_bootstrapper.h"
#include "menus/hub/menu_base.h"
#include "menus/hub/snap_pager_meta_menu.h"
#include "menus/shop/shop_ui_handler.h"

namespace Pelorix {

namespace {

std::string ScreenNameOf(MenuIds menu) {
  // The shop's name carries the target tab as well, so its tabs are reported as separate screens.
  return menu == MenuIds::Shop ? fmt::format("{} - {}", menu, ShopUIHandler::targetTab) : EnumName(menu);
}

}  // namespace

REGISTER_TYPE(MenuHandler);

void MenuHandler::Describe(Type<MenuHandler>& type) {
  type.Optional("_snapPager", &MenuHandler::_snapPager)
      .Field("_startingMenu", &MenuHandler::_startingMenu)
      .Field("_menus", &MenuHandler::_menus);
}

void MenuHandler::Check(ContentCheck& check) const {
  // Without a pager neither the starting page nor the order matters.
  if (!_snapPager) return;
  if (GetMenuIndex(_startingMenu) < 0) check.Problem("the starting menu has no page");
  for (int index = 0; index < std::ssize(_menus); ++index) {
    if (_menus[index]->Owner().SiblingIndex() != index) check.Problem("_menus is not in the pager's order");
  }
}

bool MenuHandler::IsMenuAvailable(int idx) const {
  // Besides answering, IsAvailable may update that page's lock screen.
  return idx >= 0 && idx < std::ssize(_menus) && _menus[idx]->IsAvailable();
}

int MenuHandler::GetMenuIndex(MenuIds menuId) const {
  const auto page = std::ranges::find(_menus, menuId, [](const auto& menu) { return menu->MenuId(); });
  return page == _menus.end() ? -1 : static_cast<int>(page - _menus.begin());
}

void MenuHandler::Enabling() {
  if (_startingMenu != MenuIds::None) GameBootstrapper::SetScreen(EnumName(_startingMenu));
  if (!_snapPager || SnapPagerMetaMenu::Initialized()) {
    FinishInitializing();
  } else {
    ListenWhileEnabled(SnapPagerMetaMenu::OnInit, &MenuHandler::FinishInitializing);
  }
  if (!_snapPager) return;
  ListenWhileEnabled(_snapPager->onPanelBecameActive, &MenuHandler::OnPanelChanged);
  ListenWhileEnabled(_snapPager->onPanelBecomingActive, &MenuHandler::OnPanelSelected);
}

void MenuHandler::FinishInitializing() {
  _initialized = true;
  // Raised on each enabling that finds the pager ready, so listeners can hear it more than once in
  // a run.
  OnInit.Raise();
}

void MenuHandler::OnPanelSelected(int panel) { OnMenuSoonToBeActive.Raise(_menus.at(panel)->MenuId()); }

void MenuHandler::OnPanelChanged(int panel) {
  // Set before the event, so that listeners that read ActiveMenu find the new page.
  ActiveMenu = _menus.at(panel)->MenuId();
  MenuBecameActive.Raise(ActiveMenu);
  // Comes after the event, so the shop's name uses the target tab as the listeners leave it.
  GameBootstrapper::SetScreen(ScreenNameOf(ActiveMenu));
}

}  // namespace Pelorix
