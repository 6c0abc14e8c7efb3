/*
 * Scrolls the shop's list to the section named by the shared ShopUIHandler::targetTab, on the
 * first frame and whenever the shop is opened. The target goes back to Packs when another menu
 * becomes active or this component is destroyed.
 */
#include "menus/shop/shop_scroller.h"

#include "engine/engine.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "menus/hub/menu_handler.h"
#include "menus/shop/shop_content.h"
#include "menus/shop/shop_ui_handler.h"

namespace Pelorix {

REGISTER_TYPE(ShopScroller);

void ShopScroller::Describe(Type<ShopScroller>& type) {
  type.Field("_shop", &ShopScroller::_shop).Field("_list", &ShopScroller::_list);
}

void ShopScroller::FirstFrame() {
  Listen(MenuHandler::OnOpenMenu, &ShopScroller::OnOpenMenu);
  Listen(MenuHandler::MenuBecameActive, &ShopScroller::OnMenuBecameActive);
  ScrollToTarget();
}

// The target is static and would otherwise outlive this component.
void ShopScroller::Destroying() { ShopUIHandler::targetTab = ShopUIHandler::Tabs::Packs; }

void ShopScroller::OnOpenMenu(MenuIds menu) {
  if (menu == MenuIds::Shop) ScrollToTarget();
}

void ShopScroller::OnMenuBecameActive(MenuIds menu) {
  if (menu != MenuIds::Shop) ShopUIHandler::targetTab = ShopUIHandler::Tabs::Packs;
}

void ShopScroller::ScrollToTarget() {
  const Ref<ShopContent> section = _shop->ContentOf(ShopUIHandler::targetTab);
  if (!section) return;
  // The first section goes to the very top, where centring could leave it lower or cut off.
  if (section->Owner().SiblingIndex() == 0) return _list->SetNormalizedPosition(UiAxis::Vertical, 1);
  _list->CenterOn(UiRect::Of(section->Owner()));
}

}  // namespace Pelorix
