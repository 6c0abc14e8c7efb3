/*
 * Binds the members of quests, their givers and their item counts to field names for reflection,
 * and expands counted items into single ones. A quest points at its giver and, through nextQuest,
 * at the quest that follows it, which makes chains.
 */
#include "modules/mergequests/quest_scriptable.h"

#include "engine/reflect/type.h"
#include "engine/ui/sprite.h"

namespace Pelorix::Tessels::MergeQuests {

REGISTER_TYPE(QuestGiverScriptable);
REGISTER_TYPE(QuestScriptable);

void QuestGiverScriptable::Describe(Type<QuestGiverScriptable>& type) {
  type.Field("questGiverName", &QuestGiverScriptable::questGiverName)
      .Field("icon", &QuestGiverScriptable::icon);
}

void QuestScriptable::ItemDefinition::Describe(Type<ItemDefinition>& type) {
  type.Field("mergeItem", &ItemDefinition::mergeItem).Field("count", &ItemDefinition::count);
}

// nextQuest alone is registered as optional, because the last quest of a chain has none.
void QuestScriptable::Describe(Type<QuestScriptable>& type) {
  type.Field("questId", &QuestScriptable::questId)
      .Field("questDescription", &QuestScriptable::questDescription)
      .Field("questGiver", &QuestScriptable::questGiver)
      .Field("questRequirements", &QuestScriptable::questRequirements)
      .Field("questRewards", &QuestScriptable::questRewards)
      .Field("openByDefault", &QuestScriptable::openByDefault)
      .Optional("nextQuest", &QuestScriptable::nextQuest);
}

std::vector<Merge::MergeItem> QuestScriptable::OneByOne(const std::vector<ItemDefinition>& definitions) {
  std::vector<Merge::MergeItem> items;
  // A negative count is raised to 0, since insert takes an unsigned number and would read -1 as a
  // huge one. Counts of 2, 0 and 1 for A, B and C give A, A, C.
  for (const auto& [item, count] : definitions) items.insert(items.end(), std::max(count, 0), item);
  return items;
}

}  // namespace Pelorix::Tessels::MergeQuests
