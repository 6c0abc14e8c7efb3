/*
 * Sends the button's menu to MenuHandler as a request to open it.
 */
#include "menus/hub/nav_button.h"

#include "engine/engine.h"
#include "menus/hub/menu_handler.h"

namespace Pelorix {

REGISTER_TYPE(NavButton);

void NavButton::GoToMyMenu() { MenuHandler::GoToMenu(GetMenu()); }

}  // namespace Pelorix
