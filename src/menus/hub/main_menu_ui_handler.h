#pragma once

#include "engine/scene/component.h"
#include "gamedata/ids/menu_ids.h"

namespace Pelorix {

// A page derives from this to react to the pager's moves.
class MainMenuUIHandler : public Component {
 public:
  static void Describe(Type<MainMenuUIHandler>& type);

 protected:
  void FirstFrame() override;
  virtual void MenuBecameActive(MenuIds) {}
  virtual void MenuBecomeActiveSoon(MenuIds) {}

  MenuIds _menuId = MenuIds::None;
};

}  // namespace Pelorix
