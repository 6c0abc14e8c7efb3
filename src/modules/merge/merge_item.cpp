/*
 * Names an item's two fields for its data and joins their enum names into a label.
 */
#include "modules/merge/merge_item.h"

#include "engine/reflect/type.h"

namespace Pelorix::Tessels::Merge {

void MergeItem::Describe(Type<MergeItem>& type) {
  type.Field("Class", &MergeItem::Class).Field("Tier", &MergeItem::Tier);
}

std::string MergeItem::ToString() const { return EnumName(Class) + EnumName(Tier); }

}  // namespace Pelorix::Tessels::Merge
