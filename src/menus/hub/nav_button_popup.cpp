/*
 * Opens the button's menu through its popup opener. A click takes the notification bubble down
 * first, whereas GoToMyMenu alone leaves it up.
 */
#include "menus/hub/nav_button_popup.h"

#include "engine/engine.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_opener.h"

namespace Pelorix {

REGISTER_TYPE(NavButtonPopup);

void NavButtonPopup::Describe(Type<NavButtonPopup>& type) {
  type.Base<NavButtonBase>()
      .Optional("_popupOpener", &NavButtonPopup::_popupOpener)
      .Action("OnClick", &NavButtonPopup::OnClick);
}

void NavButtonPopup::OnClick() {
  HideNotification();
  GoToMyMenu();
}

void NavButtonPopup::GoToMyMenu() {
  // Without an opener the request is dropped.
  if (_popupOpener) _popupOpener->OpenPopup();
}

}  // namespace Pelorix
