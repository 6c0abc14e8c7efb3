#pragma once

#include "gamedata/ids/item_ids.h"
#include "gamedata/registry/sprite_reference.h"

namespace Pelorix {

// How one stat is shown on the screens of one item type.
struct ItemStatEntry {
  NESTED_ENUM(ItemStatValueType, Absolute, Multiplier);

  static void Describe(Type<ItemStatEntry>& type);

  std::string StatName() const;
  // The number that the player sees: a multiplier stored as 125 shows as 25.
  float FormatValue(float value) const;

  ItemStatIds statId{};
  ItemTypes itemType{};
  std::string statNameLocalizationKey;
  std::string statName;
  ItemStatValueType valueType{};
  // A base that stat views can add to a stored value.
  float minValue = 0;
  // The value of a full stat bar.
  float maxValue = 0;
  float rerollMinValue = 0;
  float rerollMaxValue = 0;
  // Patterns for FormatPattern: {0} is the value and {1} the maximum.
  std::string valueStringFormat;
  std::string valueWithMaxStringFormat;
  std::string upgradeValueStringFormat;
  SpriteReference iconAssetReference;
};

// How item stats are shown. Look-ups by id take the first row, so the rows of one stat must agree.
class ItemStatsWrapperScriptable : public Asset {
 public:
  static void Describe(Type<ItemStatsWrapperScriptable>& type);

  const ItemStatEntry* GetItemStatEntry(ItemStatIds statId) const;
  std::vector<ItemStatEntry> GetConfiguredItemStatsForItemType(ItemTypes itemType) const;
  const SpriteReference* TryGetItemStatIconReference(ItemStatIds statId) const;
  std::optional<std::string> TryGetItemStatName(ItemStatIds statId) const;
  std::optional<std::string> TryGetItemStatValueString(ItemStatIds statId, float value,
                                                       bool includeMaxValue) const;
  std::optional<std::string> TryGetItemStatPerkValueString(ItemStatIds statId, float value,
                                                           float perkMaxValue) const;
  std::optional<float> TryGetItemRerollMin(ItemStatIds statId) const;
  std::optional<float> TryGetItemRerollMax(ItemStatIds statId) const;

  std::vector<ItemStatEntry> itemStats;
};

}  // namespace Pelorix
