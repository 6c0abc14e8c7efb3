/*
 * Subscribes a page from its first frame to the pager's two events, which arrive for whichever
 * menu is meant, not just its own.
 */
#include "menus/hub/main_menu_ui_handler.h"

#include "engine/engine.h"
#include "menus/hub/menu_handler.h"

namespace Pelorix {

REGISTER_TYPE(MainMenuUIHandler);

void MainMenuUIHandler::Describe(Type<MainMenuUIHandler>& type) {
  type.Field("_menuId", &MainMenuUIHandler::_menuId);
}

void MainMenuUIHandler::FirstFrame() {
  Listen(MenuHandler::MenuBecameActive, &MainMenuUIHandler::MenuBecameActive);
  Listen(MenuHandler::OnMenuSoonToBeActive, &MainMenuUIHandler::MenuBecomeActiveSoon);
}

}  // namespace Pelorix
