/*
 * Registers a two-level table of icons, by class and then by tier, and looks up the icon of a
 * merge item in it.
 */
#include "modules/merge/item_icon_wrapper_scriptable.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "engine/ui/sprite.h"

namespace Pelorix {

REGISTER_TYPE(ItemIconWrapperScriptable);

void ItemIconWrapperScriptable::TierInfo::Describe(Type<TierInfo>& type) {
  type.Field("mergeTier", &TierInfo::mergeTier).Field("icon", &TierInfo::icon);
}

void ItemIconWrapperScriptable::ClassInfo::Describe(Type<ClassInfo>& type) {
  type.Field("mergeClass", &ClassInfo::mergeClass).Field("tiers", &ClassInfo::tiers);
}

void ItemIconWrapperScriptable::Describe(Type<ItemIconWrapperScriptable>& type) {
  type.Field("itemIcons", &ItemIconWrapperScriptable::itemIcons);
}

Shared<Sprite> ItemIconWrapperScriptable::TryGetIconForItem(Tessels::Merge::MergeItem item) const {
  for (const ClassInfo& entry : itemIcons) {
    if (entry.mergeClass != item.Class) continue;
    const auto found = std::ranges::find(entry.tiers, item.Tier, &TierInfo::mergeTier);
    // A class may be listed more than once: when this entry lacks the tier, the search goes on to
    // the next one, and the first match wins.
    if (found != entry.tiers.end()) return found->icon;
  }
  return nullptr;
}

}  // namespace Pelorix
