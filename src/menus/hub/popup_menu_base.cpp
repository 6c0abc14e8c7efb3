/*
 * Reports a popup menu's screen by the name of its id and raises the opened event on waking; on
 * destruction it raises the closed event and then withdraws the screen.
 */
#include "menus/hub/popup_menu_base.h"

#include "engine/engine.h"
#include "framework/bootstrap/game_bootstrapper.h"
#include "framework/popups/popup.h"

namespace Pelorix {

REGISTER_TYPE(PopupMenuBase);

void PopupMenuBase::Describe(Type<PopupMenuBase>& type) {
  type.Field("menuId", &PopupMenuBase::menuId)
      .Optional("popup", &PopupMenuBase::popup)
      .Action("OnCloseClicked", &PopupMenuBase::OnCloseClicked);
}

void PopupMenuBase::OnCloseClicked() {
  if (popup) popup->Destroy();
}

void PopupMenuBase::Wake() {
  // A popup set in the scene takes precedence over the one found here.
  if (!popup) popup = Owner().Get<Popup>();
  GameBootstrapper::SetPopupScreen(EnumName(menuId));
  OnPopupMenuOpened.Raise(this);
}

void PopupMenuBase::Destroying() {
  OnPopupMenuClosed.Raise(this);
  GameBootstrapper::PopupScreenClosed(EnumName(menuId));
}

}  // namespace Pelorix
