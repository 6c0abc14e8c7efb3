/*
 * Turns stored stat values into the texts, icons and limits that screens show. Look-ups by id go
 * through GetItemStatEntry, and a stat without a row comes out as null or nullopt. The two
 * value-string methods pass their numbers through FormatValue before filling a pattern from the
 * row. Callers therefore hand in stored values, and the displayed scale appears only inside the
 * finished strings.
 */
#include "gamedata/presentation/item_stats_wrapper_scriptable.h"

#include "engine/core/format.h"
#include "engine/reflect/type.h"
#include "gamedata/registry/entry_lookup.h"

namespace Pelorix {
namespace {

// Multipliers are stored in percent, and 100 means no change.
constexpr float kNeutralMultiplierPercent = 100;

}  // namespace

REGISTER_TYPE(ItemStatsWrapperScriptable);

void ItemStatEntry::Describe(Type<ItemStatEntry>& type) {
  type.Field("statId", &ItemStatEntry::statId)
      .Field("itemType", &ItemStatEntry::itemType)
      .Field("statNameLocalizationKey", &ItemStatEntry::statNameLocalizationKey)
      .Field("statName", &ItemStatEntry::statName)
      .Field("valueType", &ItemStatEntry::valueType)
      .Field("minValue", &ItemStatEntry::minValue)
      .Field("maxValue", &ItemStatEntry::maxValue)
      .Field("rerollMinValue", &ItemStatEntry::rerollMinValue)
      .Field("rerollMaxValue", &ItemStatEntry::rerollMaxValue)
      .Field("valueStringFormat", &ItemStatEntry::valueStringFormat)
      .Field("valueWithMaxStringFormat", &ItemStatEntry::valueWithMaxStringFormat)
      .Field("upgradeValueStringFormat", &ItemStatEntry::upgradeValueStringFormat)
      .Field("iconAssetReference", &ItemStatEntry::iconAssetReference);
}

std::string ItemStatEntry::StatName() const { return DisplayText(statNameLocalizationKey, statName); }

float ItemStatEntry::FormatValue(float value) const {
  // A stored 80 gives -20, so a multiplier below 100 shows as a loss. Absolute values pass through
  // unchanged.
  return valueType == ItemStatValueType::Multiplier ? value - kNeutralMultiplierPercent : value;
}

void ItemStatsWrapperScriptable::Describe(Type<ItemStatsWrapperScriptable>& type) {
  type.Field("itemStats", &ItemStatsWrapperScriptable::itemStats);
}

const ItemStatEntry* ItemStatsWrapperScriptable::GetItemStatEntry(ItemStatIds statId) const {
  return FindEntry(itemStats, &ItemStatEntry::statId, statId);
}

std::vector<ItemStatEntry> ItemStatsWrapperScriptable::GetConfiguredItemStatsForItemType(
    ItemTypes itemType) const {
  // Filtering a copy leaves itemStats whole and keeps the order of its rows. Two rows for one stat
  // both stay if their item type matches.
  std::vector<ItemStatEntry> entries = itemStats;
  std::erase_if(entries, [&](const ItemStatEntry& entry) { return entry.itemType != itemType; });
  return entries;
}

const SpriteReference* ItemStatsWrapperScriptable::TryGetItemStatIconReference(ItemStatIds statId) const {
  return FieldOf(GetItemStatEntry(statId), &ItemStatEntry::iconAssetReference);
}

std::optional<std::string> ItemStatsWrapperScriptable::TryGetItemStatName(ItemStatIds statId) const {
  const ItemStatEntry* entry = GetItemStatEntry(statId);
  return entry ? std::optional(entry->StatName()) : std::nullopt;
}

std::optional<std::string> ItemStatsWrapperScriptable::TryGetItemStatValueString(ItemStatIds statId,
                                                                                 float value,
                                                                                 bool includeMaxValue) const {
  const ItemStatEntry* entry = GetItemStatEntry(statId);
  if (!entry) return std::nullopt;
  // The raw value goes on, because the callee formats it. Formatting it here as well would take
  // 100 off twice: 125 would become 25 and then -75.
  if (includeMaxValue) return TryGetItemStatPerkValueString(statId, value, entry->maxValue);
  return FormatPattern(entry->valueStringFormat, {entry->FormatValue(value)});
}

std::optional<std::string> ItemStatsWrapperScriptable::TryGetItemStatPerkValueString(
    ItemStatIds statId, float value, float perkMaxValue) const {
  const ItemStatEntry* entry = GetItemStatEntry(statId);
  if (!entry) return std::nullopt;
  // Both numbers arrive on the stored scale: for a multiplier, 110 with a maximum of 150 fills the
  // pattern with 10 and 50.
  return FormatPattern(entry->valueWithMaxStringFormat,
                       {entry->FormatValue(value), entry->FormatValue(perkMaxValue)});
}

std::optional<float> ItemStatsWrapperScriptable::TryGetItemRerollMin(ItemStatIds statId) const {
  // Reroll limits stay on the stored scale, so a multiplier's 105 comes back as 105 and not as 5.
  return ValueOf(GetItemStatEntry(statId), &ItemStatEntry::rerollMinValue);
}

std::optional<float> ItemStatsWrapperScriptable::TryGetItemRerollMax(ItemStatIds statId) const {
  return ValueOf(GetItemStatEntry(statId), &ItemStatEntry::rerollMaxValue);
}

}  // namespace Pelorix
