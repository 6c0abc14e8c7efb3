#pragma once

#include <string>
#include <vector>

#include "modules/merge/merge_item.h"

namespace Pelorix {
class Sprite;
}  // namespace Pelorix

namespace Pelorix::Tessels::MergeQuests {

// Somebody who asks for items.
class QuestGiverScriptable : public Asset {
 public:
  static void Describe(Type<QuestGiverScriptable>& type);

  std::string questGiverName;
  Shared<Sprite> icon;
};

// A trade of items on the merge board for others.
class QuestScriptable : public Asset {
 public:
  static constexpr int kNoQuest = -1;

  struct ItemDefinition {
    static void Describe(Type<ItemDefinition>& type);

    Merge::MergeItem mergeItem;
    int count = 0;
  };

  static void Describe(Type<QuestScriptable>& type);
  // One entry for each single item, in order.
  static std::vector<Merge::MergeItem> OneByOne(const std::vector<ItemDefinition>& definitions);

  int questId = 0;
  std::string questDescription;
  Shared<QuestGiverScriptable> questGiver;
  std::vector<ItemDefinition> questRequirements;
  std::vector<ItemDefinition> questRewards;
  bool openByDefault = false;
  // Opens when this one is completed. It must be among the manager's quests too.
  Shared<QuestScriptable> nextQuest;
};

}  // namespace Pelorix::Tessels::MergeQuests
