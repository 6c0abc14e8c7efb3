#pragma once

#include "engine/scene/task.h"
#include "gamedata/ids/reward_ids.h"
#include "menus/inventory/inventory_menu.h"

namespace Pelorix {

class ItemIcon;
class PopupMenuBase;
class RecordItemStats;
class StatInfo;

// The lures page. A tap equips a lure, and an upgrade earns a reward. It also leads the tutorial through
// changing and upgrading a lure.
class InventoryMenuLures final : public InventoryMenu {
 public:
  static constexpr ItemIds kTutorialLure = ItemIds::LureItem6;

  // The tutorial has lit up the upgrade button.
  static inline Event<> OnTutorialHighlight;

  static void Describe(Type<InventoryMenuLures>& type);

  void OnClickUpgrade() override;

 private:
  void Enabling() override;
  void ApplyMenuSettings() override;
  ItemSorter PrepareSortingRules() const override;
  void OnItemSelected(const Item& item) override;
  void UpdateSelectedItemView(const Item& item) override;
  void SetupSelectedItemView(const Item& item) override;
  void SetSelectedItemName(const std::string& name) override;
  void HandleTutorial() override;
  void SetupTutorialHighlighter(const Item& item, const Ref<InventoryItem>& card) override;
  void UpdateEquippedItemVisualization() override;
  void ShowUpgradeAnimation(const Item&) override {}

  void ShowStats(const ItemConfigScriptable& lure, int level);
  void ShowUpgradeReward(const ItemConfigScriptable& lure, int level);
  void ShowRecord(ItemIds lure);
  void OnItemEquipClicked(Ref<InventoryItem> card);
  void OnItemLevelChanged(ItemIds itemId);
  Task<> ClaimRewards(RewardIds rewardId);

  // Set where the page is a popup over the world.
  Ref<PopupMenuBase> _popupMenuBase;
  Ref<SceneObject> _equippedItem1LevelGroup;
  Ref<Text> _equippedItem1Level;
  Ref<InventoryItem> _selectedItemViewSingleEquip;
  Ref<Text> _selectedItemNameSingleEquip;
  ItemStatIds _statId1{};
  Ref<StatInfo> _statInfo1;
  // The weight of the lure's rarity is added to this one.
  ItemStatIds _statId2{};
  Ref<StatInfo> _statInfo2;
  Ref<RecordItemStats> _recordItemStats;
  // The fish that the record is about.
  Ref<Image> _recordFishIcon;
  Ref<ItemIcon> _upgradeXpIcon;

  // A reward is flying to the bar.
  bool _animating = false;
  Ref<InventoryItem> _tutorialItem;
};

}  // namespace Pelorix
