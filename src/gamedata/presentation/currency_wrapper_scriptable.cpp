/*
 * Finds a currency's row by id and returns one part of it, the name as a string of the caller's
 * own and the icon as a pointer.
 */
#include "gamedata/presentation/currency_wrapper_scriptable.h"

#include "engine/reflect/type.h"
#include "gamedata/registry/entry_lookup.h"

namespace Pelorix {

REGISTER_TYPE(CurrencyWrapperScriptable);

void CurrencyWrapperItem::Describe(Type<CurrencyWrapperItem>& type) {
  type.Field("name", &CurrencyWrapperItem::name)
      .Field("id", &CurrencyWrapperItem::id)
      .Field("iconAssetReference", &CurrencyWrapperItem::iconAssetReference);
}

void CurrencyWrapperScriptable::Describe(Type<CurrencyWrapperScriptable>& type) {
  type.Field("items", &CurrencyWrapperScriptable::items);
}

std::optional<std::string> CurrencyWrapperScriptable::TryGetCurrencyName(CurrencyIds id) const {
  return ValueOf(FindEntry(items, &CurrencyWrapperItem::id, id), &CurrencyWrapperItem::name);
}

// An id without a row has no icon to point to, so the caller must test for null before use.
const SpriteReference* CurrencyWrapperScriptable::TryGetCurrencyIconAssetReference(CurrencyIds id) const {
  return FieldOf(FindEntry(items, &CurrencyWrapperItem::id, id), &CurrencyWrapperItem::iconAssetReference);
}

}  // namespace Pelorix
