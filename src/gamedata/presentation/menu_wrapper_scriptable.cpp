/*
 * Gives menu pages their names and icons, and the inventory pages their shared words.
 * TryToGetMenuItem returns a whole row, from which the caller takes Name or one of the two icons.
 * The shared words take a shorter way: their members hold text keys, which the getters translate
 * at each call.
 */
#include "gamedata/presentation/menu_wrapper_scriptable.h"

#include "engine/reflect/type.h"
#include "framework/localization/localization_manager.h"
#include "gamedata/registry/entry_lookup.h"

namespace Pelorix {

REGISTER_TYPE(MenuWrapperScriptable);

void MenuWrapperItem::Describe(Type<MenuWrapperItem>& type) {
  type.Field("id", &MenuWrapperItem::id)
      .Field("nameLocalizationKey", &MenuWrapperItem::nameLocalizationKey)
      .Field("name", &MenuWrapperItem::name)
      .Field("iconAssetReference", &MenuWrapperItem::iconAssetReference)
      .Field("inactiveIconAssetReference", &MenuWrapperItem::inactiveIconAssetReference);
}

std::string MenuWrapperItem::Name() const { return DisplayText(nameLocalizationKey, name); }

void MenuWrapperScriptable::Describe(Type<MenuWrapperScriptable>& type) {
  type.Field("items", &MenuWrapperScriptable::items)
      .Field("UpgradeText", &MenuWrapperScriptable::UpgradeText)
      .Field("UnlockText", &MenuWrapperScriptable::UnlockText)
      .Field("RerollText", &MenuWrapperScriptable::RerollText)
      .Field("NewText", &MenuWrapperScriptable::NewText)
      .Field("NewIconAssetReference", &MenuWrapperScriptable::NewIconAssetReference);
}

const MenuWrapperItem* MenuWrapperScriptable::TryToGetMenuItem(MenuIds id) const {
  return FindEntry(items, &MenuWrapperItem::id, id);
}

const SpriteReference* MenuWrapperScriptable::TryToGetNewIcon() const {
  // An unset reference becomes null here, so the caller has one test to make. The pointer leads
  // into this asset and is valid no longer than the asset.
  return NewIconAssetReference ? &NewIconAssetReference : nullptr;
}

// Localize gets the key alone, while MenuWrapperItem::Name also hands over a plain text.
std::string MenuWrapperScriptable::GetUpgradeText() const { return Localize(UpgradeText); }
std::string MenuWrapperScriptable::GetUnlockText() const { return Localize(UnlockText); }
std::string MenuWrapperScriptable::GetRerollText() const { return Localize(RerollText); }
std::string MenuWrapperScriptable::GetNewText() const { return Localize(NewText); }

}  // namespace Pelorix
