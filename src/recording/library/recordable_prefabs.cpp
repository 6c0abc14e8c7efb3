/*
 * Registers the asset type and describes its list under the field name "recordablePrefabs" for
 * reflection.
 */
#include "recording/library/recordable_prefabs.h"

#include "engine/reflect/type.h"

namespace Pelorix::Pendrake {

REGISTER_TYPE(RecordablePrefabs);

void RecordablePrefabs::Describe(Type<RecordablePrefabs>& type) {
  type.Field("recordablePrefabs", &RecordablePrefabs::recordablePrefabs);
}

}  // namespace Pelorix::Pendrake
