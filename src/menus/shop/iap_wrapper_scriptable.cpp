/*
 * Describes the product list to the type system and finds an entry of it by id.
 */
#include "menus/shop/iap_wrapper_scriptable.h"

#include "engine/reflect/type.h"
#include "gamedata/registry/entry_lookup.h"

namespace Pelorix {

REGISTER_TYPE(IAPWrapperScriptable);

void IAPWrapperItem::Describe(Type<IAPWrapperItem>& type) {
  type.Field("id", &IAPWrapperItem::id)
      .Field("iapTitle", &IAPWrapperItem::iapTitle)
      .Field("iapDescription", &IAPWrapperItem::iapDescription)
      .Field("iconAssetReference", &IAPWrapperItem::iconAssetReference);
}

void IAPWrapperScriptable::Describe(Type<IAPWrapperScriptable>& type) {
  type.Field("items", &IAPWrapperScriptable::items);
}

// The lookup is given the id member to compare, so the order of items carries no meaning for
// callers.
const IAPWrapperItem* IAPWrapperScriptable::TryGetIapItem(IAPIds id) const {
  return FindEntry(items, &IAPWrapperItem::id, id);
}

}  // namespace Pelorix
