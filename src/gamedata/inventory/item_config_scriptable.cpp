/*
 * Registers the fields of items and their levels by name, checks the level table and answers
 * lookups in it. The table is indexed by level, with the locked state at entry 0. Lookups go
 * through TryGetLevelInfo, so a level outside the table ends in null, an empty optional or 0, and
 * callers need no range check of their own.
 */
#include "gamedata/inventory/item_config_scriptable.h"

#include <algorithm>

#include "engine/reflect/content_check.h"
#include "engine/reflect/type.h"
#include "framework/localization/localization_manager.h"
#include "gamedata/registry/entry_lookup.h"

namespace Pelorix {

REGISTER_TYPE(ItemConfigScriptable);

void ItemStatValue::Describe(Type<ItemStatValue>& type) {
  type.Field("statId", &ItemStatValue::statId).Field("value", &ItemStatValue::value);
}

void ItemLevelInfo::Describe(Type<ItemLevelInfo>& type) {
  type.Field("upgradeCostCoins", &ItemLevelInfo::upgradeCostCoins)
      .Field("upgradeCostShards", &ItemLevelInfo::upgradeCostShards)
      .Field("upgradeCostGems", &ItemLevelInfo::upgradeCostGems)
      .Field("perkRerollCostGems", &ItemLevelInfo::perkRerollCostGems)
      .Field("upgradeReward", &ItemLevelInfo::upgradeReward)
      .Field("itemStatValues", &ItemLevelInfo::itemStatValues);
}

// The strings are separate from the member names, so renaming a member here does not rename the
// registered field.
void ItemConfigScriptable::Describe(Type<ItemConfigScriptable>& type) {
  type.Field("whiteList", &ItemConfigScriptable::whiteList)
      .Field("unlocksFromTrophyRoad", &ItemConfigScriptable::unlocksFromTrophyRoad)
      .Field("itemType", &ItemConfigScriptable::itemType)
      .Field("itemId", &ItemConfigScriptable::itemId)
      .Field("shardId", &ItemConfigScriptable::shardId)
      .Field("rarity", &ItemConfigScriptable::rarity)
      .Field("levelInfos", &ItemConfigScriptable::levelInfos)
      .Field("unlockedOnStart", &ItemConfigScriptable::unlockedOnStart)
      .Field("hasAbility", &ItemConfigScriptable::hasAbility)
      .Field("abilityUnlockLevel", &ItemConfigScriptable::abilityUnlockLevel)
      .Field("giveShardsOnStart", &ItemConfigScriptable::giveShardsOnStart)
      .Field("showAbilityGainedPopup", &ItemConfigScriptable::showAbilityGainedPopup)
      .Field("PerkItems", &ItemConfigScriptable::PerkItems);
}

void ItemConfigScriptable::Check(ContentCheck& check) const {
  // Returning here matters: the check below reads the last entry, which an empty table does not
  // have.
  if (GetMaxLevel() < 1) return check.Problem("needs a locked and an unlocked level");
  // The shards to the maximum level are summed over the last entry too.
  if (levelInfos.back().upgradeCostShards != 0) check.Problem("the last level must cost no shards");
}

// Eleven entries give a maximum level of 10, as entry 0 is the locked state. An empty table gives
// 0, not -1.
int ItemConfigScriptable::GetMaxLevel() const { return std::max(0, Count(levelInfos) - 1); }

const ItemLevelInfo* ItemConfigScriptable::TryGetLevelInfo(int level) const {
  return EntryAt(levelInfos, level);
}

// Takes the level being left: the reward for going from 3 to 4 is found under 3.
std::optional<RewardIds> ItemConfigScriptable::TryGetLevelUpgradeReward(int level) const {
  return ValueOf(TryGetLevelInfo(level), &ItemLevelInfo::upgradeReward);
}

// A result of 0 can mean a missing level, a missing stat or a stat that really is 0. Use the other
// overload to tell these apart.
float ItemConfigScriptable::GetStatForLevel(ItemStatIds statId, int level) const {
  const std::vector<ItemStatValue>* stats = GetStatForLevel(level);
  const ItemStatValue* stat = stats ? FindEntry(*stats, &ItemStatValue::statId, statId) : nullptr;
  return stat ? stat->value : 0;
}

// Null means that the level does not exist; a level without stats gives an empty list.
const std::vector<ItemStatValue>* ItemConfigScriptable::GetStatForLevel(int level) const {
  return FieldOf(TryGetLevelInfo(level), &ItemLevelInfo::itemStatValues);
}

std::string ItemConfigScriptable::GetRarityText() const { return RarityText(rarity); }

// The list is optional, so it is tested before it is read. An unset list counts as having no
// perks.
bool ItemConfigScriptable::ItemHasPerkItem(PerkItemIds perkId) const {
  return PerkItems && std::ranges::count(*PerkItems, perkId) > 0;
}

// A rarity without a case of its own falls to the default, so a new one reads as common until it
// is added here.
std::string RarityText(Rarities rarity) {
  switch (rarity) {
    case Rarities::Rare:
      return Localize("loc_rare");
    case Rarities::Epic:
      return Localize("loc_epic");
    case Rarities::Legendary:
      return Localize("loc_legendary");
    default:
      return Localize("loc_common");
  }
}

}  // namespace Pelorix
