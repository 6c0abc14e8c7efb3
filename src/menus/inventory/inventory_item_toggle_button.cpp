#include "menus/inventory/inventory_item_toggle_button.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "gamedata/inventory/item_config_scriptable.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/registry/show_icon.h"

namespace Pelorix {

REGISTER_TYPE(InventoryItemToggleButton);

void InventoryItemToggleButton::Describe(Type<InventoryItemToggleButton>& type) {
  type.Field("_itemIcon", &InventoryItemToggleButton::_itemIcon)
      .Field("_backgroundImage", &InventoryItemToggleButton::_backgroundImage)
      .Field("_backgroundCommon", &InventoryItemToggleButton::_backgroundCommon)
      .Field("_backgroundRare", &InventoryItemToggleButton::_backgroundRare)
      .Field("_backgroundEpic", &InventoryItemToggleButton::_backgroundEpic)
      .Field("_backgroundLegendary", &InventoryItemToggleButton::_backgroundLegendary);
}

void InventoryItemToggleButton::SetupItem(ItemTypes, ItemIds itemId, ItemEquipSlot) {
  const Shared<ItemConfigScriptable> item = GameWrapper::Instance()->GetItemConfig(itemId);
  if (!item) return;
  if (item->rarity == Rarities::Common) _backgroundImage->SetSprite(_backgroundCommon);
  if (item->rarity == Rarities::Rare) _backgroundImage->SetSprite(_backgroundRare);
  if (item->rarity == Rarities::Epic) _backgroundImage->SetSprite(_backgroundEpic);
  if (item->rarity == Rarities::Legendary) _backgroundImage->SetSprite(_backgroundLegendary);
  ShowIcon(_itemIcon, GameWrapper::Instance()->GetItemIconAsync(itemId));
}

}  // namespace Pelorix
