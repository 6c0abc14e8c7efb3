/*
 * The click is handed straight to the DailyQuestManager, so the rules of a reset are kept there
 * and not here.
 */
#include "app/debug/debug_reset_progress.h"

#include "engine/engine.h"
#include "progression/quests/daily_quest_manager.h"

namespace Pelorix {

REGISTER_TYPE(DebugResetProgress);

void DebugResetProgress::Describe(Type<DebugResetProgress>& type) {
  type.Action("OnClick", &DebugResetProgress::OnClick);
}

void DebugResetProgress::OnClick() const { DailyQuestManager::Instance()->DebugReset(); }

}  // namespace Pelorix
