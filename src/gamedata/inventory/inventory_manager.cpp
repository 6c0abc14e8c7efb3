/*
 * Keeps the player's items, shards, equipment and re-rolled perks in one saved object and raises
 * an event when they change. InitializeManager loads that object, fills it for a new player and
 * mends it; the other methods use it unchecked, so they may run only after that. A change is
 * checked first, then made in memory, saved and announced. Costs are only looked up here:
 * UpgradeItem takes neither coins nor shards, so paying is up to its caller.
 */
#include "gamedata/inventory/inventory_manager.h"

#include <algorithm>
#include <set>

#include "engine/engine.h"
#include "framework/savegame/save_game_manager.h"
#include "framework/savegame/saved_figures.h"
#include "gamedata/amounts.h"
#include "gamedata/analytics_text.h"
#include "gamedata/currencies/currency_manager.h"
#include "gamedata/inventory/inventory_data_object.h"
#include "gamedata/inventory/perk_item_config_scriptable.h"
#include "gamedata/presentation/menu_config_scriptable.h"
#include "gamedata/registry/entry_lookup.h"
#include "gamedata/registry/game_wrapper.h"
#include "progression/shardpacks/shardpack_randomizer.h"

namespace Pelorix {
namespace {

using PerkRoll = std::pair<PerkItemIds, float>;

constexpr float kLargestPerkValue = 1000;

// Empty for an item without a configuration, hence the tests at the callers.
Shared<ItemConfigScriptable> ConfigOf(ItemIds item) { return GameWrapper::Instance()->GetItemConfig(item); }

// Finds the field, or logs which argument was wrong. A type that has slots at all has Slot1, so
// MainItem with Slot3 is reported as a bad slot, but PerkItem as a bad type.
ItemIds* SlotOrReport(InventoryDataObject& data, ItemTypes itemType, ItemEquipSlot slot) {
  if (ItemIds* found = data.Slot(itemType, slot)) return found;
  if (data.Slot(itemType, ItemEquipSlot::Slot1)) {
    Log::Error("incorrect equip slot {}", slot);
  } else {
    Log::Error("incorrect ItemType {}", itemType);
  }
  return nullptr;
}

// One cannot fish without a rod and a lure, so those two slots fall back on what a new player has.
void MendEquipment(InventoryDataObject& data) {
  for (const ItemTypes type : {ItemTypes::MainItem, ItemTypes::SkillItem, ItemTypes::LureItem}) {
    for (const ItemEquipSlot slot : EnumValues<ItemEquipSlot>()) {
      ItemIds* item = data.Slot(type, slot);
      // Empties a slot whose item has no configuration or is of another type. The test of `item`
      // skips Slot3 of rods and lures, which does not exist.
      if (item && (!ConfigOf(*item) || ConfigOf(*item)->itemType != type)) *item = ItemIds::None;
    }
  }
  const auto menus = Config<MenuConfigScriptable>();
  // Runs after the loop, so a slot that was just emptied gets its default too. The other slots may
  // stay empty.
  if (data.equippedItem1 == ItemIds::None) data.equippedItem1 = menus->defaultEquippedItem1;
  if (data.equippedLureItem1 == ItemIds::None) data.equippedLureItem1 = menus->defaultEquippedLureItem1;
}

// Brings loaded data back in line with the current configurations. It works in memory only; the
// result reaches the file with the next save.
void Mend(InventoryDataObject& data) {
  // An item that the game has is marked new once.
  std::set<ItemIds> marked;
  // `insert` reports false for an item seen before, so A, B, A becomes A, B. The set is captured
  // by reference because the algorithm may copy the predicate.
  std::erase_if(data.newItems, [&](ItemIds item) { return !ConfigOf(item) || !marked.insert(item).second; });
  // The lowest level is 1, as a locked item has no entry at all. An item without a configuration
  // keeps its entry, with 1 as its highest level too.
  for (auto& [item, level] : data.itemLevels)
    MendCount(level, 1, ConfigOf(item) ? ConfigOf(item)->GetMaxLevel() : 1);
  // The range is negated as a whole so that NaN, which fails every comparison, is dropped as well.
  // A roll of 0 goes, one of 1000 stays.
  for (auto& [item, rolls] : data.perkItemStats)
    std::erase_if(
        rolls, [](const PerkRoll& roll) { return !(roll.second > 0 && roll.second <= kLargestPerkValue); });
  MendEquipment(data);
}

}  // namespace

REGISTER_TYPE(InventoryManager);

Routine InventoryManager::InitializeManager() {
  // The save manager loads the file, and the wrapper supplies the configurations that ResetItems
  // and Mend look up.
  co_await UntilInitialized<SaveGameManager, GameWrapper>();
  _inventoryDataObject =
      SaveGameManager::Instance()->InitializeSaveFile<InventoryDataObject>(TESSEL_SAVE_FILE_NAME);
  _shardpackRandomizer = MakeShared<ShardpackRandomizer>(this);
  if (!_inventoryDataObject->initialized) ResetItems();
  // Comes after the reset, so the default equipment is checked as well, and before the end of
  // initialization, so that whoever waits for this manager finds mended data.
  Mend(*_inventoryDataObject);
  EndInitialization();
}

void InventoryManager::Save() const { SaveGameManager::Instance()->SaveGame(TESSEL_SAVE_FILE_NAME); }

void InventoryManager::ResetItems() {
  InventoryDataObject& data = *_inventoryDataObject;
  // Set before the grants below, because UpgradeItem and GiveShards save: each file they write
  // already carries the flag.
  data.initialized = true;
  // UpgradeItem adds to the stored level, so the old levels must be gone for a starting item to
  // end at level 1.
  data.itemLevels.clear();
  data.shardCounts.clear();
  data.perkItemStats.clear();

  const auto menus = Config<MenuConfigScriptable>();
  // Written directly, since EquipItem would refuse these items: none is unlocked yet. No
  // OnItemEquipped is raised for them.
  data.equippedItem1 = menus->defaultEquippedItem1;
  data.equippedItem2 = menus->equip2Items ? menus->defaultEquippedItem2 : ItemIds::None;
  data.equippedSkillItem1 = menus->defaultEquippedSkillItem1;
  data.equippedSkillItem2 = menus->defaultEquippedSkillItem2;
  data.equippedSkillItem3 = menus->defaultEquippedSkillItem3;
  data.equippedLureItem1 = menus->defaultEquippedLureItem1;
  data.equippedLureItem2 = menus->defaultEquippedLureItem2;

  // Runs after the slots are filled, as UpgradeItem puts a new power-up into the second slot if
  // that is empty. An item off the white list gets nothing, even if it is marked as unlocked on
  // start.
  for (const auto& [item, config] : GameWrapper::Instance()->ItemConfigs()) {
    if (!config->whiteList) continue;
    if (config->unlockedOnStart) UpgradeItem(item, "Init", "UnlockedAtStart");
    if (config->giveShardsOnStart > 0)
      GiveShards(config->shardId, config->giveShardsOnStart, "Init", "GiveShardsAtStart");
  }
}

int InventoryManager::GetItemLevel(ItemIds item) const {
  return _inventoryDataObject->itemLevels.ValueOr(item, 0);
}

// True for a locked item too, if it has levels: the step from 0 to 1 is the unlock.
bool InventoryManager::IsItemUpgradeable(ItemIds item) const {
  const auto config = ConfigOf(item);
  return config && GetItemLevel(item) < config->GetMaxLevel();
}

// The entry of the current level holds the price of leaving it: at level 3 it is the cost of
// reaching 4. The result is a reference, so the fallback for an unknown item or level has to be
// static.
const ItemLevelInfo& InventoryManager::CurrentLevelInfo(ItemIds item) const {
  static const ItemLevelInfo kNoLevel;
  const auto config = ConfigOf(item);
  const ItemLevelInfo* info = config ? config->TryGetLevelInfo(GetItemLevel(item)) : nullptr;
  return info ? *info : kNoLevel;
}

int InventoryManager::GetUpgradeCostCoins(ItemIds item) const {
  return CurrentLevelInfo(item).upgradeCostCoins;
}

int InventoryManager::GetUpgradeCostShards(ItemIds item) const {
  return CurrentLevelInfo(item).upgradeCostShards;
}

int InventoryManager::GetUpgradeCostGems(ItemIds item) const {
  return CurrentLevelInfo(item).upgradeCostGems;
}

// Adds up the entries from the current level to the first level without one. With 10, 20 and 0
// shards at levels 2, 3 and 4, an item at level 2 needs 30.
int InventoryManager::GetUpgradeCostShardsToMaxLevel(ItemIds item) const {
  const auto config = ConfigOf(item);
  if (!config) return 0;
  int shards = 0;
  for (int level = GetItemLevel(item); const ItemLevelInfo* info = config->TryGetLevelInfo(level); ++level) {
    shards += info->upgradeCostShards;
  }
  return shards;
}

// Looks at coins and shards, not at gems. Having exactly the price is enough.
bool InventoryManager::CanUpgradeItemNow(const ItemConfigScriptable& config) const {
  const std::optional<int> coins = CurrencyManager::Instance()->GetCurrencyAmount(CurrencyIds::Coin);
  return IsItemUpgradeable(config.itemId) && coins && *coins >= GetUpgradeCostCoins(config.itemId) &&
         HasEnoughShards(config.shardId, GetUpgradeCostShards(config.itemId));
}

// Raises the item by one level, which for a locked item means unlocking it.
void InventoryManager::UpgradeItem(ItemIds item, const std::string& from, const std::string& fromId) {
  if (!IsItemUpgradeable(item)) return Log::Error("Could not upgrade item {}", item);
  // The increment yields the level before it: a locked item gives 0 here and is stored with 1.
  const int oldLevel = _inventoryDataObject->itemLevels[item]++;
  Save();

  const ItemTypes itemType = ConfigOf(item)->itemType;
  // The default of the first slot is left out, or unlocking it would put the same power-up into
  // the second slot as well.
  const bool isNewPowerUp = oldLevel == 0 && itemType == ItemTypes::SkillItem &&
                            item != Config<MenuConfigScriptable>()->defaultEquippedSkillItem1;
  // Works only because the new level is already stored: EquipItem refuses a locked item. Listeners
  // therefore hear of the equipping before the level change.
  if (isNewPowerUp && _inventoryDataObject->equippedSkillItem2 == ItemIds::None)
    EquipItem(itemType, item, ItemEquipSlot::Slot2);
  OnItemLevelChanged.Raise(item, 1, oldLevel, oldLevel + 1, from, fromId, itemType);
}

std::vector<ItemIds> InventoryManager::GetUnlockedItemIds(ItemTypes itemType) const {
  std::vector<ItemIds> items = GameWrapper::Instance()->GetValidItemIds(itemType);
  std::erase_if(items, [this](ItemIds item) { return !IsItemUnlocked(item); });
  return items;
}

// Draws without repeats. If fewer than `count` items remain after the exclusions, all of them are
// returned in their usual order; a count of 0 gives an empty list.
std::vector<ItemIds> InventoryManager::GetRandomItems(ItemTypes itemType, int count, bool onlyUnlockedItems,
                                                      const std::vector<ItemIds>& excludedItems) const {
  std::vector<ItemIds> pool =
      onlyUnlockedItems ? GetUnlockedItemIds(itemType) : GameWrapper::Instance()->GetValidItemIds(itemType);
  for (const ItemIds excluded : excludedItems) std::erase(pool, excluded);
  if (Count(pool) < count) return pool;

  std::vector<ItemIds> drawn;
  while (Count(drawn) < count) {
    // The drawn item leaves the pool at once, so it cannot come up again.
    drawn.push_back(pool.at(Random::Range(0, Count(pool))));
    std::erase(pool, drawn.back());
  }
  return drawn;
}

// Level 1 is the unlock and does not count: items at levels 1, 3 and 5 make 0 + 2 + 4 = 6
// upgrades.
int InventoryManager::GetTotalNumberOfUpgrades() const {
  int upgrades = 0;
  for (const auto& [item, level] : _inventoryDataObject->itemLevels)
    upgrades = HeldSum(upgrades, std::max(level, 1) - 1);
  return upgrades;
}

bool InventoryManager::IsItemNew(ItemIds item) const {
  return std::ranges::count(_inventoryDataObject->newItems, item) > 0;
}

void InventoryManager::MarkItemAsNew(ItemIds item) {
  // Keeps the list free of duplicates and spares a save.
  if (IsItemNew(item)) return;
  _inventoryDataObject->newItems.push_back(item);
  Save();
}

void InventoryManager::MarkItemAsSeen(ItemIds item) {
  if (std::erase(_inventoryDataObject->newItems, item) > 0) Save();
}

int InventoryManager::GetShardCount(ShardIds shard) const {
  return _inventoryDataObject->shardCounts.ValueOr(shard, 0);
}

// A count of 0 passes and still raises the event. Nothing is unlocked here, even if the shards now
// suffice.
void InventoryManager::GiveShards(ShardIds shard, int count, const std::string& from,
                                  const std::string& fromId) {
  if (count < 0) return Log::Error("Trying to give less than 0 shards");
  const int oldCount = GetShardCount(shard);
  _inventoryDataObject->shardCounts[shard] = HeldSum(oldCount, count);
  OnShardCountChanged.Raise(shard, count, oldCount, GetShardCount(shard), from, fromId);
  Save();
}

void InventoryManager::TakeShards(ShardIds shard, int count, const std::string& from,
                                  const std::string& fromId) {
  if (count < 0) return Log::Error("Trying to take less than 0 shards");
  const int oldCount = GetShardCount(shard);
  // Uses Find instead of the index operator, so taking a shard that the player never had adds no
  // entry.
  if (int* stored = _inventoryDataObject->shardCounts.Find(shard)) *stored = HeldDifference(oldCount, count);
  Save();
  // The change is the amount asked for, not the amount removed: taking 5 of a shard without an
  // entry reports -5, 0, 0. Listeners should read the new count rather than work it out.
  OnShardCountChanged.Raise(shard, -count, oldCount, GetShardCount(shard), from, fromId);
}

void InventoryManager::DebugGiveShards(ShardIds shard, int count) {
  GiveShards(shard, count, "debug", "debug");
  // Comes after the grant, so that the unlock sees the new count.
  if (const auto config = GameWrapper::Instance()->GetItemConfig(shard)) TryAutomaticUnlock(*config);
}

// None stands for an empty slot as well as for one that does not exist; only the latter is logged.
ItemIds InventoryManager::GetEquippedItem(ItemTypes itemType, ItemEquipSlot slot) const {
  const ItemIds* equipped = SlotOrReport(*_inventoryDataObject, itemType, slot);
  return equipped ? *equipped : ItemIds::None;
}

// All refusals come before the first write, so false means that nothing changed. An item without a
// configuration is refused without a log entry.
bool InventoryManager::EquipItem(ItemTypes itemType, ItemIds item, ItemEquipSlot slot) {
  const auto config = ConfigOf(item);
  if (!config) return false;
  if (config->itemType != itemType) {
    Log::Error("Can not equip type {} item, into a type {} slot", config->itemType, itemType);
    return false;
  }
  if (!IsItemUnlocked(item)) {
    Log::Error("Can not equip a locked item {}", item);
    return false;
  }
  ItemIds* equipped = SlotOrReport(*_inventoryDataObject, itemType, slot);
  if (!equipped) return false;
  *equipped = item;
  Save();
  OnItemEquipped.Raise(itemType, item, slot);
  return true;
}

// Changes memory only: unlike EquipItem it neither saves nor raises an event.
void InventoryManager::ResetEquipSlot(ItemTypes itemType, ItemEquipSlot slot) {
  if (ItemIds* equipped = _inventoryDataObject->Slot(itemType, slot)) *equipped = ItemIds::None;
}

// An empty slot counts as off although its switch is on by default. The test of `equipped` also
// covers the switch, which exists for the same slots.
bool InventoryManager::GetEquippedSkillItemEnabled(ItemEquipSlot slot) const {
  const ItemIds* equipped = _inventoryDataObject->Slot(ItemTypes::SkillItem, slot);
  return equipped && *equipped != ItemIds::None && *_inventoryDataObject->SkillSwitch(slot);
}

bool InventoryManager::SetEquippedSkillItemEnabled(ItemTypes itemType, ItemIds item, ItemEquipSlot slot,
                                                   bool enabled) {
  // An empty or missing slot is refused here, so the switch below is never null. `item` is only
  // passed on to listeners and not compared with what the slot holds.
  if (itemType != ItemTypes::SkillItem || GetEquippedItem(itemType, slot) == ItemIds::None) return false;
  *_inventoryDataObject->SkillSwitch(slot) = enabled;
  Save();
  OnEquippedSkillItemStateUpdated.Raise(itemType, item, slot, enabled);
  return true;
}

std::vector<ItemStatValue> InventoryManager::GetItemStats(ItemIds item, int level) const {
  const std::vector<ItemStatValue>* stats = GetItemStatValues(item, level);
  return stats ? *stats : std::vector<ItemStatValue>();
}

float InventoryManager::GetItemStatValue(ItemIds item, ItemStatIds stat, int level) const {
  const auto config = ConfigOf(item);
  return config ? config->GetStatForLevel(stat, level) : 0;
}

// Null for an unknown item. Nothing is copied here, unlike in GetItemStats.
const std::vector<ItemStatValue>* InventoryManager::GetItemStatValues(ItemIds item, int level) const {
  const auto config = ConfigOf(item);
  return config ? config->GetStatForLevel(level) : nullptr;
}

// Gives nothing for an unknown item, an empty list for a level without stats, and otherwise one
// value per source, not a sum.
std::optional<std::vector<float>> InventoryManager::GetItemStatValues(ItemIds item, ItemStatIds stat,
                                                                      int level, bool checkPerks,
                                                                      bool checkSavedPerkItemStats) const {
  const auto config = ConfigOf(item);
  if (!config) return std::nullopt;
  std::vector<float> values;
  const std::vector<ItemStatValue>* ownStats = config->GetStatForLevel(level);
  if (!ownStats) return values;

  for (const ItemStatValue& own : *ownStats) {
    if (own.statId == stat) values.push_back(own.value);
  }
  if (checkPerks && config->PerkItems) {
    for (const PerkItemIds perkId : *config->PerkItems) {
      const auto perk = GameWrapper::Instance()->GetPerkItemConfig(perkId);
      // A perk counts only if it is unlocked at this level and for this stat.
      const PerkItemLevelInfo* info = perk ? perk->IsPerkItemUnlocked(level, stat) : nullptr;
      if (!info) continue;
      // A re-rolled value replaces the configured one; it is not added to it.
      const auto rerolled = checkSavedPerkItemStats ? TryGetPerkItemStatValue(item, perkId) : std::nullopt;
      values.push_back(rerolled.value_or(info->value));
    }
  }
  // Puts the perks before the item's own stats, the last perk first: an own value of 5 with perks
  // of 2 and 3 gives 3, 2, 5.
  std::ranges::reverse(values);
  return values;
}

// Nothing if the item has no rolls or this perk is not among them, which lets the caller fall back
// on the configured value.
std::optional<float> InventoryManager::TryGetPerkItemStatValue(ItemIds item, PerkItemIds perk) const {
  const std::vector<PerkRoll>* rolls = _inventoryDataObject->perkItemStats.Find(item);
  return rolls ? ValueOf(FindEntry(*rolls, &PerkRoll::first, perk), &PerkRoll::second) : std::nullopt;
}

void InventoryManager::SetPerkItemStatValue(ItemIds item, PerkItemIds perk, float value, float oldValue) {
  // Has to come before the lookup below, which would create an entry for None.
  if (item == ItemIds::None || perk == PerkItemIds::None) return;
  std::vector<PerkRoll>& rolls = _inventoryDataObject->perkItemStats[item];
  // The old roll goes first, so a perk has one roll per item. `oldValue` is not checked against it
  // and only serves listeners.
  std::erase_if(rolls, [&](const PerkRoll& roll) { return roll.first == perk; });
  rolls.emplace_back(perk, value);
  Save();
  OnPerkItemStatValueUpdated.Raise(item, perk, value, oldValue);
}

std::string InventoryManager::ToAnalyticsEventItemString(const std::string& valueDelim,
                                                         const std::string& itemDelim) const {
  return AnalyticsText(_inventoryDataObject->itemLevels, valueDelim, itemDelim);
}

std::string InventoryManager::ToAnalyticsEventShardString(const std::string& valueDelim,
                                                          const std::string& itemDelim) const {
  // TakeShards leaves the entry in place, so a shard that was spent down to 0 is still passed on
  // here.
  return AnalyticsText(_inventoryDataObject->shardCounts, valueDelim, itemDelim);
}

}  // namespace Pelorix
