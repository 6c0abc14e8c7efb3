#pragma once

#include "menus/hub/nav_button_base.h"

namespace Pelorix {

// A button of the navigation bar: it asks the hub for its page.
class NavButton final : public NavButtonBase {
 public:
  void GoToMyMenu() override;
};

}  // namespace Pelorix
