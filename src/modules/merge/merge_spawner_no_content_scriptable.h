#pragma once

#include "modules/merge/merge_spawner_scriptable_base.h"

namespace Pelorix::Tessels::Merge {

// Never yields anything.
class MergeSpawnerNoContentScriptable final : public MergeSpawnerScriptableBase {};

}  // namespace Pelorix::Tessels::Merge
