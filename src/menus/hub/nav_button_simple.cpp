/*
 * Fills a shortcut with the name and icon of its menu on enabling, or whenever Refresh is called;
 * either part may be absent.
 */
#include "menus/hub/nav_button_simple.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/registry/show_icon.h"
#include "menus/hub/nav_button_base.h"

namespace Pelorix {

REGISTER_TYPE(NavButtonSimple);

void NavButtonSimple::Describe(Type<NavButtonSimple>& type) {
  type.Field("_menuId", &NavButtonSimple::_menuId)
      .Optional("_icon", &NavButtonSimple::_icon)
      .Optional("_menuName", &NavButtonSimple::_menuName)
      .Field("_showMenuName", &NavButtonSimple::_showMenuName)
      .Action("OnClick", &NavButtonSimple::OnClick);
}

void NavButtonSimple::Refresh() {
  // With names turned off the label is emptied, so that text set in the scene doesn't show.
  if (_menuName) _menuName->SetText(_showMenuName ? MenuDisplayName(_menuId) : "");
  if (_icon) ShowIcon(_icon, GameWrapper::Instance()->GetMenuIconAsync(_menuId));
}

}  // namespace Pelorix
