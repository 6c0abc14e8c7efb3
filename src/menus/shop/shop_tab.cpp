/*
 * Switches a tab between its selected and unselected looks. The two objects are always swapped,
 * while the sorting order and the sprite change only if the tab's own object has a Canvas or an
 * Image.
 */
#include "menus/shop/shop_tab.h"

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"

namespace Pelorix {

REGISTER_TYPE(ShopTab);

void ShopTab::Describe(Type<ShopTab>& type) {
  type.Field("Selected", &ShopTab::Selected)
      .Field("Unselected", &ShopTab::Unselected)
      .Field("_unselectedSortingOrder", &ShopTab::_unselectedSortingOrder)
      .Field("_selectedSortingOrder", &ShopTab::_selectedSortingOrder)
      .Optional("_unselectedSprite", &ShopTab::_unselectedSprite)
      .Optional("_selectedSprite", &ShopTab::_selectedSprite)
      .Action("OnClickTab", &ShopTab::OnClickTab);
}

void ShopTab::Show(bool selected) {
  Selected->SetActive(selected);
  Unselected->SetActive(!selected);
  // Looked up at each call, so a tab without a canvas simply keeps its place in the drawing order.
  if (const Ref<Canvas> canvas = Owner().Get<Canvas>()) {
    canvas->SetSortingOrder(selected ? _selectedSortingOrder : _unselectedSortingOrder);
  }
  if (const Ref<Image> image = Owner().Get<Image>()) {
    image->SetSprite(selected ? _selectedSprite : _unselectedSprite);
  }
}

}  // namespace Pelorix
