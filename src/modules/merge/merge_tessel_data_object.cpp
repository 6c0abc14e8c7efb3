/*
 * Names the seed and the item list as the described fields of the saved board, so both go into the
 * record.
 */
#include "modules/merge/merge_tessel_data_object.h"

#include "engine/reflect/type.h"
#include "modules/merge/merge_item_config_scriptable.h"

namespace Pelorix::Tessels::Merge {

void MergeTesselDataObject::Describe(Type<MergeTesselDataObject>& type) {
  type.Field("MergeSeed", &MergeTesselDataObject::MergeSeed)
      .Field("ItemsOnBoard", &MergeTesselDataObject::ItemsOnBoard);
}

}  // namespace Pelorix::Tessels::Merge
