#pragma once

#include <vector>

#include "modules/merge/merge_item.h"

namespace Pelorix {

class Sprite;

// The picture of each merge item, for its piece and for the quests that name it.
class ItemIconWrapperScriptable : public Asset {
 public:
  struct TierInfo {
    static void Describe(Type<TierInfo>& type);

    Tessels::Merge::MergeTier mergeTier{};
    Shared<Sprite> icon;
  };

  struct ClassInfo {
    static void Describe(Type<ClassInfo>& type);

    Tessels::Merge::MergeClass mergeClass{};
    std::vector<TierInfo> tiers;
  };

  static void Describe(Type<ItemIconWrapperScriptable>& type);

  // Empty when there is none.
  Shared<Sprite> TryGetIconForItem(Tessels::Merge::MergeItem item) const;

  std::vector<ClassInfo> itemIcons;
};

}  // namespace Pelorix
