/*
 * Declares one row per item, with its texts and pictures, and the table that is searched by item
 * id.
 */
#pragma once

#include "gamedata/ids/item_ids.h"
#include "gamedata/registry/sprite_reference.h"

namespace Pelorix {

struct ItemWrapperItem {
  static void Describe(Type<ItemWrapperItem>& type);

  std::string Name() const;
  std::string ItemDescription() const;
  std::string AbilityDescription() const;

  // Each key in this struct is paired with the plain text that follows it, and DisplayText gets
  // both.
  std::string nameLocalizationKey;
  std::string name;
  ItemIds id{};
  SpriteReference iconAssetReference;
  SpriteReference lockedIconAssetReference;
  std::string itemDescriptionLocalizationKey;
  std::string itemDescription;
  std::string abilityDescriptionLocalizationKey;
  std::string abilityDescription;
  SpriteReference abilityImageAssetReference;
};

// The texts and pictures of rods, power-ups and lures.
class ItemWrapperScriptable : public Asset {
 public:
  static void Describe(Type<ItemWrapperScriptable>& type);

  // For the three text look-ups nullopt means that no row has the id, which differs from a row
  // whose text is empty.
  std::optional<std::string> TryGetItemName(ItemIds id) const;
  std::optional<std::string> TryGetItemDescription(ItemIds id) const;
  std::optional<std::string> TryGetAbilityDescription(ItemIds id) const;
  // False for unlocked selects lockedIconAssetReference.
  const SpriteReference* TryGetItemIconAssetReference(ItemIds id, bool unlocked) const;
  const SpriteReference* TryGetAbilityImageAssetRef(ItemIds id) const;

  std::vector<ItemWrapperItem> items;
};

}  // namespace Pelorix
