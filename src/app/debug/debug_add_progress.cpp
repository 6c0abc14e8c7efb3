/*
 * A click passes the index of a daily quest; the quest's progression id is looked up and that
 * counter raised by one through the ProgressionManager, while the quest itself is not touched
 * here.
 */
#include "app/debug/debug_add_progress.h"

#include "app/debug/debug_source.h"
#include "engine/engine.h"
#include "gamedata/counters/progression_manager.h"
#include "progression/quests/daily_quest_manager.h"

namespace Pelorix {

REGISTER_TYPE(DebugAddProgress);

void DebugAddProgress::Describe(Type<DebugAddProgress>& type) {
  type.Action("OnClick", &DebugAddProgress::OnClick);
}

void DebugAddProgress::OnClick(int idx) const {
  const auto& quests = DailyQuestManager::Instance()->GetDailyQuests();
  // With three quests, indexes 0 to 2 pass and 3 returns without a change.
  if (idx < 0 || idx >= Count(quests)) return;
  ProgressionManager::Instance()->UpdateProgression(quests.at(idx).quest.progressionId, 1, kDebugSource,
                                                    kDebugSource);
}

}  // namespace Pelorix
