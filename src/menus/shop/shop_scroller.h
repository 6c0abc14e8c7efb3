#pragma once

#include "engine/scene/component.h"
#include "gamedata/ids/menu_ids.h"

namespace Pelorix {

class ScrollView;
class ShopUIHandler;

// The portrait shop has no tabs, so this scrolls to the section that the player was sent to. That holds for
// one visit: the next begins at the top again.
class ShopScroller : public Component {
 public:
  static void Describe(Type<ShopScroller>& type);

 private:
  void FirstFrame() override;
  void Destroying() override;
  void OnOpenMenu(MenuIds menu);
  void OnMenuBecameActive(MenuIds menu);
  void ScrollToTarget();

  // Its FirstFrame, which gives the sections their heights, must come before this one's.
  Ref<ShopUIHandler> _shop;
  Ref<ScrollView> _list;
};

}  // namespace Pelorix
