/*
 * Finds the icon reference for a daily quest from the progression counter that the quest measures,
 * by searching a list of rows filled in as asset data.
 */
#include "progression/quests/daily_quest_wrapper_scriptable.h"

#include "engine/reflect/type.h"
#include "gamedata/registry/entry_lookup.h"

namespace Pelorix {

REGISTER_TYPE(DailyQuestWrapperScriptable);

void DailyQuestWrapperItem::Describe(Type<DailyQuestWrapperItem>& type) {
  type.Field("progressionId", &DailyQuestWrapperItem::progressionId)
      .Field("iconAssetReference", &DailyQuestWrapperItem::iconAssetReference);
}

void DailyQuestWrapperScriptable::Describe(Type<DailyQuestWrapperScriptable>& type) {
  type.Field("items", &DailyQuestWrapperScriptable::items);
}

// Gives a pointer into `items` rather than a copy, so it must not be kept across a change to that
// list.
const SpriteReference* DailyQuestWrapperScriptable::TryGetDailyQuestIconRef(
    ProgressionIds progressionId) const {
  return FieldOf(FindEntry(items, &DailyQuestWrapperItem::progressionId, progressionId),
                 &DailyQuestWrapperItem::iconAssetReference);
}

}  // namespace Pelorix
