/*
 * Serves Contents from the front: GetNextItem shows the first item and leaves it there, and
 * ItemSpawned removes it.
 */
#include "modules/merge/merge_spawner_limited_content_scriptable.h"

#include "engine/reflect/type.h"

namespace Pelorix::Tessels::Merge {

REGISTER_TYPE(MergeSpawnerLimitedContentScriptable);

void MergeSpawnerLimitedContentScriptable::Describe(Type<MergeSpawnerLimitedContentScriptable>& type) {
  type.Field("Contents", &MergeSpawnerLimitedContentScriptable::Contents);
}

std::optional<MergeItem> MergeSpawnerLimitedContentScriptable::GetNextItem() {
  if (Contents.empty()) return std::nullopt;
  return Contents.front();
}

void MergeSpawnerLimitedContentScriptable::ItemSpawned() {
  // The test is needed, since erase must not be given the end of an empty vector.
  if (!Contents.empty()) Contents.erase(Contents.begin());
}

}  // namespace Pelorix::Tessels::Merge
