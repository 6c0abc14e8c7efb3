#pragma once

#include "menus/hub/nav_button_base.h"

namespace Pelorix {

class PopupOpener;

// A button of the overlay menu: it opens its menu as a popup, whatever locks the page.
class NavButtonPopup final : public NavButtonBase {
 public:
  static void Describe(Type<NavButtonPopup>& type);

  void OnClick();
  void GoToMyMenu() override;

 private:
  void Enabling() override { SetAvailability(true); }

  Ref<PopupOpener> _popupOpener;
};

}  // namespace Pelorix
