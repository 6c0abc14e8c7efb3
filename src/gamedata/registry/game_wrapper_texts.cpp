/*
 * Answers questions about names, descriptions and stat values from the configuration wrappers, and
 * draws random names and nationalities. A lookup by id goes through Ask, which hands back an empty
 * result where there is nothing to find; the methods that return text or a number then replace it
 * with a plain value, mostly "". A missing rarity or currency name is logged here as well, while
 * the other lookups miss without a word. The random draws do not use Ask and call their wrapper
 * directly.
 */
#include "gamedata/presentation/currency_wrapper_scriptable.h"
#include "gamedata/presentation/flag_wrapper_scriptable.h"
#include "gamedata/presentation/item_stats_wrapper_scriptable.h"
#include "gamedata/presentation/item_wrapper_scriptable.h"
#include "gamedata/presentation/name_generator_wrapper.h"
#include "gamedata/presentation/perk_item_wrapper_scriptable.h"
#include "gamedata/presentation/player_profile_wrapper_scriptable.h"
#include "gamedata/presentation/rarity_config_scriptable.h"
#include "gamedata/registry/game_wrapper.h"
#include "menus/shop/iap_wrapper_scriptable.h"
#include "progression/shardpacks/shard_pack_wrapper_scriptable.h"

namespace Pelorix {
namespace {

// Asks the wrapper that `lookup` belongs to about an id. None has no entry, and nor has a missing wrapper.
template <class Result, class Wrapper, class Id, class... Parameters, class... Arguments>
Result Ask(Result (Wrapper::*lookup)(Id, Parameters...) const, Id id, Arguments... arguments) {
  // Only these three id types are tested against None. Any other argument, such as a ShardPackIds
  // or the plain int of a stage, reaches the wrapper whatever its value.
  if constexpr (std::is_same_v<Id, ItemIds> || std::is_same_v<Id, PerkItemIds> ||
                std::is_same_v<Id, ItemStatIds>) {
    // Result is either a pointer or an optional, so {} means null or no value, the same answer as
    // for a missing wrapper.
    if (id == Id::None) return {};
  }
  // The wrapper type is deduced from the member pointer, so naming the lookup is enough to pick
  // the configuration. `id` must have exactly the lookup's own parameter type, while the further
  // arguments may convert.
  const Shared<Wrapper> wrapper = Config<Wrapper>();
  return wrapper ? ((*wrapper).*lookup)(id, arguments...) : Result{};
}

}  // namespace

// A miss is logged but still returned as null, so the caller has to check the pointer.
const RarityInfo* GameWrapper::GetRarityInfo(Rarities rarity) {
  const RarityInfo* info = Ask(&RarityConfigScriptable::TryGetRarityInfo, rarity);
  if (!info) Log::Error("Could not find Rarity info for {}", rarity);
  return info;
}

// Unlike GetRarityInfo, this reports a miss only by returning null; ItemStatIds::None is a miss
// without asking the wrapper.
const ItemStatEntry* GameWrapper::TryGetItemStatEntry(ItemStatIds statId) {
  return Ask(&ItemStatsWrapperScriptable::GetItemStatEntry, statId);
}

// There is no fallback text for the random draws: the wrapper is used without a check, so it has
// to be available by the time of the call.
std::string GameWrapper::GetRandomFakeName(Nationalities nationality) {
  return GetScriptableInstance<NameGeneratorWrapper>()->GetRandomFakeName(nationality);
}

std::string GameWrapper::GetRandomGenericName() {
  return GetScriptableInstance<NameGeneratorWrapper>()->GetRandomGenericName();
}

Nationalities GameWrapper::GetRandomNationality(bool commonNationalitiesOnly) {
  return GetScriptableInstance<FlagWrapperScriptable>()->GetRandomNationality(commonNationalitiesOnly);
}

std::string GameWrapper::GetCurrencyName(CurrencyIds currencyId) {
  const auto name = Ask(&CurrencyWrapperScriptable::TryGetCurrencyName, currencyId);
  // The optional tells a missing name from one that is configured as empty: both return "", but
  // only the missing one is logged.
  if (!name) Log::Error("Could not find Currency name for {}", currencyId);
  return name.value_or("");
}

std::string GameWrapper::GetPlayerProfileItemName(PlayerProfileId id) {
  return Ask(&PlayerProfileWrapperScriptable::TryGetName, id).value_or("");
}

std::string GameWrapper::GetStageName(int stage) {
  // The fallback is the word "None" rather than "", so a caller cannot detect an unknown stage by
  // testing for empty text.
  return Ask(&PlayerProfileWrapperScriptable::TryGetStageName, stage).value_or("None");
}

// A caller cannot tell an unknown item from one whose name is empty, since both give "".
std::string GameWrapper::GetItemName(ItemIds itemId) {
  return Ask(&ItemWrapperScriptable::TryGetItemName, itemId).value_or("");
}

std::string GameWrapper::GetItemDescription(ItemIds itemId) {
  return Ask(&ItemWrapperScriptable::TryGetItemDescription, itemId).value_or("");
}

std::string GameWrapper::GetItemAbilityDescription(ItemIds itemId) {
  return Ask(&ItemWrapperScriptable::TryGetAbilityDescription, itemId).value_or("");
}

std::string GameWrapper::GetPerkItemName(PerkItemIds perkItemId) {
  return Ask(&PerkItemWrapperScriptable::TryGetPerkItemName, perkItemId).value_or("");
}

std::string GameWrapper::GetPerkItemDescription(PerkItemIds perkItemId) {
  return Ask(&PerkItemWrapperScriptable::TryGetPerkItemDescription, perkItemId).value_or("");
}

std::string GameWrapper::GetShardPackName(ShardPackIds shardPackId) {
  return Ask(&ShardPackWrapperScriptable::TryGetItemName, shardPackId).value_or("");
}

std::string GameWrapper::GetIAPName(IAPIds iapId) {
  const IAPWrapperItem* item = Ask(&IAPWrapperScriptable::TryGetIapItem, iapId);
  // This lookup yields a pointer to the whole entry instead of an optional text, so null is tested
  // here in place of value_or.
  return item ? item->iapTitle : "";
}

std::string GameWrapper::GetItemStatName(ItemStatIds statId) {
  return Ask(&ItemStatsWrapperScriptable::TryGetItemStatName, statId).value_or("");
}

// Ask passes `value` and `includeMaxValue` on to the wrapper, which builds the text. For
// ItemStatIds::None the result is "" whatever the value.
std::string GameWrapper::GetItemStatValueString(ItemStatIds statId, float value, bool includeMaxValue) {
  return Ask(&ItemStatsWrapperScriptable::TryGetItemStatValueString, statId, value, includeMaxValue)
      .value_or("");
}

std::string GameWrapper::GetItemStatPerkValueString(ItemStatIds statId, float value, float perkMaxValue) {
  return Ask(&ItemStatsWrapperScriptable::TryGetItemStatPerkValueString, statId, value, perkMaxValue)
      .value_or("");
}

// 0 stands for a missing limit too. With GetItemStatRerollMaxValue doing the same,
// ItemStatIds::None gives a range from 0 to 0.
float GameWrapper::GetItemStatRerollMinValue(ItemStatIds statId) {
  return Ask(&ItemStatsWrapperScriptable::TryGetItemRerollMin, statId).value_or(0);
}

float GameWrapper::GetItemStatRerollMaxValue(ItemStatIds statId) {
  return Ask(&ItemStatsWrapperScriptable::TryGetItemRerollMax, statId).value_or(0);
}

}  // namespace Pelorix
