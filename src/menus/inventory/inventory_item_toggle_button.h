#pragma once

#include "engine/core/shared.h"
#include "engine/scene/component.h"
#include "gamedata/ids/item_ids.h"

namespace Pelorix {

class Image;
class Sprite;

// A button that shows the item in one equipment slot.
class InventoryItemToggleButton : public Component {
 public:
  static void Describe(Type<InventoryItemToggleButton>& type);

  // An unknown item changes nothing.
  void SetupItem(ItemTypes itemType, ItemIds itemId, ItemEquipSlot slot);

 private:
  Ref<Image> _itemIcon;
  Ref<Image> _backgroundImage;
  Shared<Sprite> _backgroundCommon;
  Shared<Sprite> _backgroundRare;
  Shared<Sprite> _backgroundEpic;
  Shared<Sprite> _backgroundLegendary;
};

}  // namespace Pelorix
