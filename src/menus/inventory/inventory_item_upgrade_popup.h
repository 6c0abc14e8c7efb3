#pragma once

#include "engine/core/shared.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "gamedata/ids/item_ids.h"

namespace Pelorix {

class Image;
class ItemConfigScriptable;
class ItemIconLevel;
class StatInfo;
class Text;
class UpgradeButton;

// Shows an item as it is and as it will be, and sells the step between. It stands beside a Popup.
class InventoryItemUpgradePopup final : public Component {
 public:
  static void Describe(Type<InventoryItemUpgradePopup>& type);

  // Once, right after opening it.
  void Setup(ItemIds itemId);
  void OnUpgradeClicked();
  void OnCloseClicked();

 private:
  void Wake() override;
  void SetupStats(int itemLevel);
  void SetupPerkItems(int itemLevel, int nextLevel);
  Ref<StatInfo> CreateStatInfo();

  Ref<Text> _titleLabel;
  Ref<Image> _itemIconNow;
  Ref<ItemIconLevel> _itemIconLevelNow;
  Ref<Image> _itemIconUpgraded;
  Ref<ItemIconLevel> _itemIconLevelUpgraded;
  Ref<UpgradeButton> _upgradeButton;
  Template _statInfoPrefab;
  Ref<SceneObject> _statInfoGroup;

  Shared<ItemConfigScriptable> _itemConfig;
  bool _upgrading = false;
};

}  // namespace Pelorix
