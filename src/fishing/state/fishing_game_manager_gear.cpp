// The half of FishingGameManager that reads configuration and gear, and makes the rolls.
#include "engine/engine.h"
#include "fishing/config/lure_wrapper_scriptable.h"
#include "fishing/state/fishing_game_manager.h"
#include "gamedata/inventory/inventory_manager.h"
#include "gamedata/registry/game_wrapper.h"

namespace Pelorix {
namespace {

// Only rods have perks.
StatStack StatOfItem(ItemIds item, StatIds stat, bool withPerks) {
  // An empty stack, not an error, answers for a missing item or stat and for an unloaded save, so
  // callers can append the result without a check.
  if (!FishingGameManager::Initialized || item == ItemIds::None || stat == StatIds::None) return {};
  const auto inventory = InventoryManager::Instance();
  const int level = inventory->GetItemLevel(item);
  // The values depend on the item's current level. An item without this stat also gives an empty
  // stack, which GetPlayerCurrentPowerupsStat relies on to tell whether a power-up affects the
  // stat.
  return inventory->GetItemStatValues(item, MapToItemStat(stat), level, withPerks, withPerks)
      .value_or(StatStack());
}

void Append(StatStack& stack, const StatStack& more) { stack.insert(stack.end(), more.begin(), more.end()); }

}  // namespace

// Null until the save is loaded. The lookups below test the pointer instead of the flag, which is
// how they come to answer empty or None before then.
Shared<FishWrapperScriptable> FishingGameManager::GetFishWrapperScriptable() const {
  return Initialized ? Config<FishWrapperScriptable>() : nullptr;
}

Shared<LureWrapperScriptable> FishingGameManager::GetLureWrapperScriptable() const {
  return Initialized ? Config<LureWrapperScriptable>() : nullptr;
}

Shared<FishingSpotScriptable> FishingGameManager::GetFishingSpotScriptable() const {
  return Initialized ? Config<FishingSpotScriptable>() : nullptr;
}

Shared<FishConfigScriptable> FishingGameManager::GetFishConfig(FishIds fishId) const {
  const auto catalogue = GetFishWrapperScriptable();
  return catalogue ? catalogue->GetFishConfig(fishId) : nullptr;
}

Template FishingGameManager::GetFishPrefab(FishIds fishId) const {
  const auto catalogue = GetFishWrapperScriptable();
  return catalogue ? catalogue->GetFishModel(fishId) : Template();
}

Task<Shared<Sprite>> FishingGameManager::GetFishIconAsync(FishIds fishId) const {
  const auto catalogue = GetFishWrapperScriptable();
  // No catalogue and no icon for the species both end as an empty reference, so the caller gets
  // null in either case and nothing is loaded.
  const SpriteReference icon = catalogue ? catalogue->TryGetFishIconAssetReference(fishId) : std::nullopt;
  if (!icon) co_return nullptr;
  co_return co_await GameWrapper::LoadAssetFromReference(icon);
}

ItemIds FishingGameManager::GetEquippedRodId() const {
  return InventoryManager::Instance()->GetEquippedItem(ItemTypes::MainItem);
}

ItemIds FishingGameManager::GetEquippedLureId() const {
  return InventoryManager::Instance()->GetEquippedItem(ItemTypes::LureItem);
}

Shared<ItemConfigScriptable> FishingGameManager::GetEquippedRodConfig() const {
  return GameWrapper::Instance()->GetItemConfig(GetEquippedRodId());
}

Shared<ItemConfigScriptable> FishingGameManager::GetEquippedLureConfig() const {
  return GetLureConfig(GetEquippedLureId());
}

Shared<ItemConfigScriptable> FishingGameManager::GetLureConfig(ItemIds lureId) const {
  return GameWrapper::Instance()->GetItemConfig(lureId);
}

const ItemStatEntry* FishingGameManager::GetItemStat(StatIds stat) const {
  return GameWrapper::Instance()->TryGetItemStatEntry(MapToItemStat(stat));
}

bool FishingGameManager::IsUniversalLure(ItemIds lureId) {
  return std::ranges::count(GetUniversalLureIds(), lureId) > 0;
}

bool FishingGameManager::IsEquippedLureUniversal() const {
  const auto lure = GetEquippedLureConfig();
  return lure && IsUniversalLure(lure->itemId);
}

FishIds FishingGameManager::GetRandomFish(bool includeBossRarity) const {
  const auto catalogue = GetFishWrapperScriptable();
  return catalogue ? catalogue->GetRandomFish(includeBossRarity) : FishIds::None;
}

bool FishingGameManager::IsTutorialFish() const { return GetTutorialFish().has_value(); }

// The count of solo fish picks the scripted catch. Asking again before another fish is counted
// therefore passes the same number, and the script moves on only with the count.
std::optional<FishCatchInfo> FishingGameManager::GetTutorialFish() const {
  const auto catalogue = GetFishWrapperScriptable();
  return catalogue ? catalogue->GetTutorialFish(GetSinglePlayerFishCount()) : std::nullopt;
}

std::optional<FishCatchInfo> FishingGameManager::GetTutorialDuelFish() const {
  const auto catalogue = GetFishWrapperScriptable();
  return catalogue ? catalogue->GetTutorialDuelFish(GetDuelFishCount()) : std::nullopt;
}

FishIds FishingGameManager::GetLureFish(ItemIds lureId) const {
  const auto lures = GetLureWrapperScriptable();
  const LureFishInfo* row = lures ? lures->TryGetLureFishInfo(lureId) : nullptr;
  // A lure without a row and a row without species both give None. The draw below needs at least
  // one species to have a valid index.
  if (!row || row->FishIds.empty()) return FishIds::None;
  // Screens ask this too, and must not use up random numbers for the usual single species.
  const int count = Count(row->FishIds);
  return row->FishIds.at(count == 1 ? 0 : Random::Range(0, count));
}

// A universal lure skips the luck roll and always brings a fish, bosses included. For other lures
// the rarity weight, divided by 100, is the base chance, and each luck value multiplies it: a base
// of 0.2 with luck values of 150 and 120 becomes 0.2 * 1.5 * 1.2 = 0.36.
std::optional<FishIds> FishingGameManager::HasPlayerCaughtLureFish() const {
  const auto lures = GetLureWrapperScriptable();
  const auto lure = lures ? GetEquippedLureConfig() : nullptr;
  if (!lure) return std::nullopt;
  if (IsUniversalLure(lure->itemId)) return GetRandomFish(true);
  const float chance = CalculateMultipliedValue(GetPlayerCurrentStat(StatIds::LuckMultiplier),
                                                lures->GetLureRarityWeight(lure->rarity) / 100);
  if (chance > Random::Value()) return GetLureFish(lure->itemId);
  return std::nullopt;
}

bool FishingGameManager::RollChance(StatIds stat) const {
  const StatStack values = GetPlayerCurrentStat(stat);
  // Without gear for this stat the roll fails before a random number is drawn. Otherwise the
  // values compound: chances of 10 and 20 give 1.1 * 1.2 - 1 = 0.32.
  return !values.empty() && Random::Value() < CalculateChancePercentage(values);
}

bool FishingGameManager::PlayerGotInstantCatch() const { return RollChance(StatIds::InstantCatchChance); }

// The lure's level sets the stars, and one roll may add a single star. Without a lure, or before
// the save is loaded, the answer is 1.
int FishingGameManager::GetFishSizeStars(ItemIds lureId) const {
  const auto lures = GetLureWrapperScriptable();
  if (lureId == ItemIds::None || !lures) return 1;
  const int stars = lures->GetFishSizeStars(InventoryManager::Instance()->GetItemLevel(lureId));
  // The test against MaxLevels comes first, so the bonus cannot lift a fish past the top and no
  // random number is spent on a roll that could not count.
  const bool bigger = stars < FishConfigScriptable::MaxLevels && RollChance(StatIds::BiggerFishSizeChance);
  return bigger ? stars + 1 : stars;
}

// The three sources are joined as separate entries, not summed. Both calculations in
// stat_stack.cpp multiply over the entries, so the order of rod, lure and power-ups does not
// affect the result.
StatStack FishingGameManager::GetPlayerCurrentStat(StatIds stat) const {
  if (!Initialized) return {};
  StatStack values = GetPlayerCurrentRodStat(stat);
  Append(values, GetPlayerCurrentLureStat(stat));
  Append(values, GetPlayerCurrentPowerupsStat(stat));
  return values;
}

StatStack FishingGameManager::GetPlayerCurrentRodStat(StatIds stat) const {
  return Boosted(StatOfItem(GetEquippedRodId(), stat, true), IslandPerk::RodBooster);
}

StatStack FishingGameManager::GetPlayerCurrentLureStat(StatIds stat) const {
  return Boosted(StatOfItem(GetEquippedLureId(), stat, false), IslandPerk::LureBooster);
}

// The perk scales each entry before it joins the full stack: a perk of 120 turns a value of 150
// into 180. Without the perk the values pass through unchanged.
StatStack FishingGameManager::Boosted(StatStack values, IslandPerk perk) const {
  if (const auto percent = GetActivePerkValue(perk)) {
    for (float& value : values) value *= *percent / 100;
  }
  return values;
}

// Unlike the rod and lure perks, this one does not scale the values. It joins the stack as an
// entry of its own, once for each power-up that has the stat, so two such power-ups add it twice.
StatStack FishingGameManager::GetPlayerCurrentPowerupsStat(StatIds stat) const {
  const float boost = GetActivePerkValue(IslandPerk::PowerupBooster).value_or(0);
  StatStack values;
  // A consumed list takes precedence even when it is empty. The active ones are looked up only
  // when no list is held, since a power-up that spent its last shard no longer passes
  // IsPowerupActive.
  for (ItemIds powerup : _consumedPowerups ? *_consumedPowerups : GetActivePowerups()) {
    const StatStack own = StatOfItem(powerup, stat, false);
    Append(values, own);
    // A boost of 0 has to stay out of the stack: CalculateMultipliedValue would take it as a
    // factor of 0 and wipe out the whole value.
    if (!own.empty() && boost > 0) values.push_back(boost);
  }
  return values;
}

std::vector<ItemIds> FishingGameManager::GetActivePowerups() const {
  std::vector<ItemIds> powerups;
  for (ItemEquipSlot slot : EnumValues<ItemEquipSlot>()) {
    if (const auto item = IsPowerupActive(slot)) powerups.push_back(*item);
  }
  return powerups;
}

std::optional<ItemIds> FishingGameManager::IsPowerupActive(ItemEquipSlot slot) const {
  if (!Initialized) return std::nullopt;
  const auto inventory = InventoryManager::Instance();
  const ItemIds item = inventory->GetEquippedItem(ItemTypes::SkillItem, slot);
  // An equipped power-up that is switched off counts as absent, even if it has charges left.
  if (item == ItemIds::None || !inventory->GetEquippedSkillItemEnabled(slot)) return std::nullopt;
  const auto config = GameWrapper::Instance()->GetItemConfig(item);
  // Charges are held as shards, and the item's configuration tells which kind. Without a
  // configuration there is no shard to look up, so the power-up counts as inactive.
  if (!config || !inventory->HasEnoughShards(config->shardId, 1)) return std::nullopt;
  return item;
}

// Takes the full number of shards or none. The caller is not told when there are too few, so
// ConsumePowerups tests each slot before it calls this.
void FishingGameManager::UsePowerup(ItemIds itemId, int shardCount) {
  if (!Initialized) return;
  const auto inventory = InventoryManager::Instance();
  const auto config = GameWrapper::Instance()->GetItemConfig(itemId);
  if (config && inventory->HasEnoughShards(config->shardId, shardCount))
    inventory->TakeShards(config->shardId, shardCount, "Fishing", "UsePowerup");
}

// Tests and pays slot by slot, so each slot is judged after the earlier ones have paid. Were two
// power-ups to share a shard with one left, only the first slot would be consumed.
std::vector<ItemIds> FishingGameManager::ConsumePowerups() {
  std::vector<ItemIds> consumed;
  for (ItemEquipSlot slot : EnumValues<ItemEquipSlot>()) {
    if (const auto item = IsPowerupActive(slot)) {
      UsePowerup(*item, 1);
      consumed.push_back(*item);
    }
  }
  // Stored even when empty, so that a power-up switched on after this call does not count until
  // ReleasePowerups. A second call replaces the list.
  _consumedPowerups = consumed;
  return consumed;
}

const IslandBooster* FishingGameManager::GetIslandBooster(int islandId) const {
  const auto islands = GetFishingSpotScriptable();
  return islands ? islands->GetIslandBooster(islandId) : nullptr;
}

// An island's booster holds one perk, so at most one of the rod, lure and power-up boosts applies
// at a time.
std::optional<float> FishingGameManager::GetActivePerkValue(IslandPerk perk) const {
  const IslandBooster* booster = GetActiveIslandBooster();
  return booster && booster->IslandPerk == perk ? std::optional(booster->Value) : std::nullopt;
}

}  // namespace Pelorix
