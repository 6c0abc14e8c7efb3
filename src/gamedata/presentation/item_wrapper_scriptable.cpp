/*
 * Looks up an item's texts and pictures by id. Each query searches items afresh; the text queries
 * then build their string through the row's own methods, which hand a localization key and a plain
 * text to DisplayText. Picture queries return a pointer to a reference, and an id without a row
 * gives nullopt or null.
 */
#include "gamedata/presentation/item_wrapper_scriptable.h"

#include "engine/reflect/type.h"
#include "gamedata/registry/entry_lookup.h"

namespace Pelorix {

REGISTER_TYPE(ItemWrapperScriptable);

void ItemWrapperItem::Describe(Type<ItemWrapperItem>& type) {
  type.Field("nameLocalizationKey", &ItemWrapperItem::nameLocalizationKey)
      .Field("name", &ItemWrapperItem::name)
      .Field("id", &ItemWrapperItem::id)
      .Field("iconAssetReference", &ItemWrapperItem::iconAssetReference)
      .Field("lockedIconAssetReference", &ItemWrapperItem::lockedIconAssetReference)
      .Field("itemDescriptionLocalizationKey", &ItemWrapperItem::itemDescriptionLocalizationKey)
      .Field("itemDescription", &ItemWrapperItem::itemDescription)
      .Field("abilityDescriptionLocalizationKey", &ItemWrapperItem::abilityDescriptionLocalizationKey)
      .Field("abilityDescription", &ItemWrapperItem::abilityDescription)
      .Field("abilityImageAssetReference", &ItemWrapperItem::abilityImageAssetReference);
}

// The key goes first and the plain text second; both are strings, so swapping them would still
// compile.
std::string ItemWrapperItem::Name() const { return DisplayText(nameLocalizationKey, name); }

std::string ItemWrapperItem::ItemDescription() const {
  return DisplayText(itemDescriptionLocalizationKey, itemDescription);
}

std::string ItemWrapperItem::AbilityDescription() const {
  return DisplayText(abilityDescriptionLocalizationKey, abilityDescription);
}

void ItemWrapperScriptable::Describe(Type<ItemWrapperScriptable>& type) {
  type.Field("items", &ItemWrapperScriptable::items);
}

std::optional<std::string> ItemWrapperScriptable::TryGetItemName(ItemIds id) const {
  const ItemWrapperItem* item = FindEntry(items, &ItemWrapperItem::id, id);
  // The explicit optional gives both branches a common type; a bare string and nullopt have none.
  return item ? std::optional(item->Name()) : std::nullopt;
}

std::optional<std::string> ItemWrapperScriptable::TryGetItemDescription(ItemIds id) const {
  const ItemWrapperItem* item = FindEntry(items, &ItemWrapperItem::id, id);
  // WithLineBreaks runs last, on the text that DisplayText gives. The ability description below
  // goes out without this step.
  return item ? std::optional(WithLineBreaks(item->ItemDescription())) : std::nullopt;
}

std::optional<std::string> ItemWrapperScriptable::TryGetAbilityDescription(ItemIds id) const {
  const ItemWrapperItem* item = FindEntry(items, &ItemWrapperItem::id, id);
  return item ? std::optional(item->AbilityDescription()) : std::nullopt;
}

const SpriteReference* ItemWrapperScriptable::TryGetItemIconAssetReference(ItemIds id, bool unlocked) const {
  // The flag alone picks the member, so the normal picture does not step in for a locked one that
  // is unset.
  return FieldOf(
      FindEntry(items, &ItemWrapperItem::id, id),
      unlocked ? &ItemWrapperItem::iconAssetReference : &ItemWrapperItem::lockedIconAssetReference);
}

const SpriteReference* ItemWrapperScriptable::TryGetAbilityImageAssetRef(ItemIds id) const {
  return FieldOf(FindEntry(items, &ItemWrapperItem::id, id), &ItemWrapperItem::abilityImageAssetReference);
}

}  // namespace Pelorix
