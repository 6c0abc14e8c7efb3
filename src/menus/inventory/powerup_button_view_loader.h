#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "gamedata/ids/item_ids.h"

namespace Pelorix {

class InventoryItemToggleButton;

// The bar of equipped power-ups in the fishing world. A tap switches one on or off, or opens the shop when it
// is used up.
class PowerupButtonViewLoader final : public Component {
 public:
  static void Describe(Type<PowerupButtonViewLoader>& type);

  void Refresh();
  void Clear();

 private:
  void Enabling() override;
  void Disabling() override { Clear(); }
  void CreatePowerupButton(ItemIds itemId, ItemEquipSlot slot);
  void OnItemEquipped(ItemTypes itemType, ItemIds itemId, ItemEquipSlot slot);
  void OnPowerupButtonClicked(Ref<InventoryItemToggleButton> button);

  Template _powerupButtonPrefab;
  Ref<SceneObject> _powerupButtonViewParent;
  std::vector<Ref<InventoryItemToggleButton>> _powerupButtons;
};

}  // namespace Pelorix
