/*
 * Registers the spawner content that keeps the base's empty behaviour.
 */
#include "modules/merge/merge_spawner_no_content_scriptable.h"

#include "engine/reflect/type.h"

namespace Pelorix::Tessels::Merge {

REGISTER_TYPE(MergeSpawnerNoContentScriptable);

}  // namespace Pelorix::Tessels::Merge
