#pragma once

#include <vector>
#include "modules/merge/merge_spawner_scriptable_base.h"

namespace Pelorix::Tessels::Merge {

// Hands out a list in order, once and for all.
class MergeSpawnerLimitedContentScriptable final : public MergeSpawnerScriptableBase {
 public:
  static void Describe(Type<MergeSpawnerLimitedContentScriptable>& type);

  std::optional<MergeItem> GetNextItem() override;
  void ItemSpawned() override;
  bool IsEmpty() const override { return Contents.empty(); }

  std::vector<MergeItem> Contents;
};

}  // namespace Pelorix::Tessels::Merge
