/*
 * Supplies the name, description and icon of a perk by its id. The text look-ups find the row,
 * call its Name or Description and wrap the result in an optional. The icon look-up returns a
 * pointer to one of the row's two references.
 */
#include "gamedata/presentation/perk_item_wrapper_scriptable.h"

#include "engine/reflect/type.h"
#include "gamedata/registry/entry_lookup.h"

namespace Pelorix {

REGISTER_TYPE(PerkItemWrapperScriptable);

void PerkItemWrapperItem::Describe(Type<PerkItemWrapperItem>& type) {
  type.Field("id", &PerkItemWrapperItem::id)
      .Field("nameLocalizationKey", &PerkItemWrapperItem::nameLocalizationKey)
      .Field("name", &PerkItemWrapperItem::name)
      .Field("descriptionLocalizationKey", &PerkItemWrapperItem::descriptionLocalizationKey)
      .Field("description", &PerkItemWrapperItem::description)
      .Field("iconAssetReference", &PerkItemWrapperItem::iconAssetReference)
      .Field("lockedIconAssetReference", &PerkItemWrapperItem::lockedIconAssetReference);
}

std::string PerkItemWrapperItem::Name() const { return DisplayText(nameLocalizationKey, name); }

std::string PerkItemWrapperItem::Description() const {
  // The key and the plain text must come from the same pair; mixing the pairs would compile, as
  // all four members are strings.
  return DisplayText(descriptionLocalizationKey, description);
}

void PerkItemWrapperScriptable::Describe(Type<PerkItemWrapperScriptable>& type) {
  type.Field("items", &PerkItemWrapperScriptable::items);
}

std::optional<std::string> PerkItemWrapperScriptable::TryGetPerkItemName(PerkItemIds id) const {
  const PerkItemWrapperItem* perk = FindEntry(items, &PerkItemWrapperItem::id, id);
  return perk ? std::optional(perk->Name()) : std::nullopt;
}

std::optional<std::string> PerkItemWrapperScriptable::TryGetPerkItemDescription(PerkItemIds id) const {
  const PerkItemWrapperItem* perk = FindEntry(items, &PerkItemWrapperItem::id, id);
  // Line breaks are handled here and not in Description, so code that calls Description directly
  // gets the text without that step.
  return perk ? std::optional(WithLineBreaks(perk->Description())) : std::nullopt;
}

const SpriteReference* PerkItemWrapperScriptable::TryGetPerkItemIconAssetReference(PerkItemIds id,
                                                                                   bool unlocked) const {
  // The caller states whether the perk is unlocked; nothing here checks it against an item's
  // level.
  return FieldOf(
      FindEntry(items, &PerkItemWrapperItem::id, id),
      unlocked ? &PerkItemWrapperItem::iconAssetReference : &PerkItemWrapperItem::lockedIconAssetReference);
}

}  // namespace Pelorix
