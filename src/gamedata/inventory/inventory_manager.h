#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "framework/bootstrap/generic_manager.h"
#include "gamedata/ids/item_ids.h"
#include "gamedata/inventory/item_config_scriptable.h"
#include "gamedata/rewards/opened_shard_pack.h"

namespace Pelorix {

class RewardConfigScriptable;
class ShardpackConfigScriptable;
class ShardpackRandomizer;
struct InventoryDataObject;

// The player's items, shards and equipment, and the one place where rewards are granted. It charges nothing:
// whoever upgrades an item asks CanUpgradeItemNow and takes the coins and shards first.
class InventoryManager : public GenericManager<InventoryManager> {
 public:
  static constexpr const char* TESSEL_SAVE_FILE_NAME = "TesselMetaInventoryDataObject";

  // Shard, change, old count, new count, from, fromId.
  static inline Event<ShardIds, int, int, int, std::string, std::string> OnShardCountChanged;
  // Item, change, old level, new level, from, fromId, type.
  static inline Event<ItemIds, int, int, int, std::string, std::string, ItemTypes> OnItemLevelChanged;
  static inline Event<ItemTypes, ItemIds, ItemEquipSlot> OnItemEquipped;
  static inline Event<ItemTypes, ItemIds, ItemEquipSlot, bool> OnEquippedSkillItemStateUpdated;
  // Item, perk, new value, old value.
  static inline Event<ItemIds, PerkItemIds, float, float> OnPerkItemStatValueUpdated;
  // Reward, from, fromId.
  static inline Event<Shared<RewardConfigScriptable>, std::string, std::string> OnRewardGiven;

  // Levels. 0 is locked, and the step to 1 is the unlock.
  int GetItemLevel(ItemIds item) const;
  bool IsItemUnlocked(ItemIds item) const { return GetItemLevel(item) > 0; }
  bool IsItemUpgradeable(ItemIds item) const;
  int GetUpgradeCostCoins(ItemIds item) const;
  int GetUpgradeCostShards(ItemIds item) const;
  int GetUpgradeCostGems(ItemIds item) const;
  int GetUpgradeCostShardsToMaxLevel(ItemIds item) const;
  bool CanUpgradeItemNow(const ItemConfigScriptable& config) const;
  void UpgradeItem(ItemIds item, const std::string& from, const std::string& fromId);
  std::vector<ItemIds> GetUnlockedItemIds(ItemTypes itemType) const;
  // Distinct ids; all that there are, in their order, when those are fewer than `count`.
  std::vector<ItemIds> GetRandomItems(ItemTypes itemType, int count, bool onlyUnlockedItems,
                                      const std::vector<ItemIds>& excludedItems = {}) const;
  int GetTotalNumberOfUpgrades() const;
  bool IsItemNew(ItemIds item) const;
  void MarkItemAsNew(ItemIds item);
  void MarkItemAsSeen(ItemIds item);
  // Back to the items and equipment of a new player.
  void ResetItems();

  // Shards. A power-up's shards are also its charges.
  int GetShardCount(ShardIds shard) const;
  bool HasEnoughShards(ShardIds shard, int requiredAmount) const {
    return GetShardCount(shard) >= requiredAmount;
  }
  void GiveShards(ShardIds shard, int count, const std::string& from, const std::string& fromId);
  // Can go below zero: ask HasEnoughShards first.
  void TakeShards(ShardIds shard, int count, const std::string& from, const std::string& fromId);
  // Also unlocks the item, as a pack would.
  void DebugGiveShards(ShardIds shard, int count);

  // Equipment. Rods and lures have two slots, power-ups three.
  ItemIds GetEquippedItem(ItemTypes itemType, ItemEquipSlot slot = ItemEquipSlot::Slot1) const;
  bool EquipItem(ItemTypes itemType, ItemIds item, ItemEquipSlot slot = ItemEquipSlot::Slot1);
  // Neither saves nor raises an event.
  void ResetEquipSlot(ItemTypes itemType, ItemEquipSlot slot);
  bool GetEquippedSkillItemEnabled(ItemEquipSlot slot) const;
  bool SetEquippedSkillItemEnabled(ItemTypes itemType, ItemIds item, ItemEquipSlot slot, bool enabled);

  // Stats and perks.
  std::vector<ItemStatValue> GetItemStats(ItemIds item, int level) const;
  float GetItemStatValue(ItemIds item, ItemStatIds stat, int level) const;
  // Null without that item or level.
  const std::vector<ItemStatValue>* GetItemStatValues(ItemIds item, int level) const;
  // The last perk's value comes first and the item's own last. Nothing for an unknown item.
  std::optional<std::vector<float>> GetItemStatValues(ItemIds item, ItemStatIds stat, int level,
                                                      bool checkPerks, bool checkSavedPerkItemStats) const;
  // The re-rolled value, if there is one.
  std::optional<float> TryGetPerkItemStatValue(ItemIds item, PerkItemIds perk) const;
  void SetPerkItemStatValue(ItemIds item, PerkItemIds perk, float value, float oldValue);

  // Grants all of a reward but its trophies, and gives the packs that it opened. A level-up may grant another
  // reward from inside this call.
  std::vector<OpenedShardPack> GiveRewards(Shared<RewardConfigScriptable> reward, const std::string& from,
                                           const std::string& fromId, float rewardMultiplier = 1);
  OpenedShardPack ProcessPackContent(const PackContent& content, const ShardpackConfigScriptable& pack,
                                     const std::string& from, const std::string& fromId,
                                     float rewardMultiplier = 1);
  // These two draw without granting.
  PackContent GetRandomizedShardPackRewards(const RewardConfigScriptable& reward) const;
  PackContent GetRandomShardRewards(const ShardpackConfigScriptable& pack) const;

  std::string ToAnalyticsEventItemString(const std::string& valueDelim, const std::string& itemDelim) const;
  std::string ToAnalyticsEventShardString(const std::string& valueDelim, const std::string& itemDelim) const;

 private:
  Routine InitializeManager() override;
  void Save() const;

  // All costs are 0 for an unknown item or level.
  const ItemLevelInfo& CurrentLevelInfo(ItemIds item) const;
  bool TryAutomaticUnlock(const ItemConfigScriptable& config);
  std::vector<OpenedShardPack> OpenPacks(const RewardConfigScriptable& reward, const std::string& from,
                                         const std::string& fromId, float rewardMultiplier);

  Shared<InventoryDataObject> _inventoryDataObject;
  Shared<ShardpackRandomizer> _shardpackRandomizer;
};

}  // namespace Pelorix
