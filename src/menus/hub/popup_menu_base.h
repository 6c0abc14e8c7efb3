#pragma once

#include "engine/scene/component.h"
#include "gamedata/ids/menu_ids.h"

namespace Pelorix {

class Popup;

// Marks a popup as one of the menus, opened over the fishing world. It reports its screen and announces its
// coming and going.
class PopupMenuBase : public Component {
 public:
  static inline Event<Ref<PopupMenuBase>> OnPopupMenuOpened;
  // While it is being destroyed, also with its scene.
  static inline Event<Ref<PopupMenuBase>> OnPopupMenuClosed;

  static void Describe(Type<PopupMenuBase>& type);

  MenuIds MenuId() const { return menuId; }
  void OnCloseClicked();

 protected:
  void Wake() override;
  void Destroying() override;

 private:
  MenuIds menuId = MenuIds::None;
  // By default the one on this object.
  Ref<Popup> popup;
};

}  // namespace Pelorix
