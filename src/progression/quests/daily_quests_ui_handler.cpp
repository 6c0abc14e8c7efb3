/*
 * Keeps the rows of the quests page in step with the quest manager. Events only raise `hasChanged`
 * while another menu is active, and the rebuild then waits until this page is about to open. One
 * routine at a time does the rebuilding, and it goes round again if the flag was raised while it
 * worked.
 */
#include "progression/quests/daily_quests_ui_handler.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/ui_rect.h"
#include "gamedata/counters/progression_manager.h"
#include "menus/hub/menu_handler.h"
#include "progression/quests/daily_quest_big_reward_ui_handler.h"
#include "progression/quests/daily_quest_manager.h"
#include "progression/quests/daily_quest_ui_handler.h"

namespace Pelorix {

namespace {

// Gives the row an equal share of its parent's height, counted from the top. For index 1 of 4 the
// share is 0.25, so the row spans 0.5 to 0.75. `count` must not be zero.
void FillBand(SceneObject& row, int index, int count) {
  const float share = 1.0f / static_cast<float>(count);
  const float top = 1 - share * static_cast<float>(index);
  UiRect& rect = UiRect::Of(row);
  rect.SetAnchors({0, top - share}, {1, top});
  rect.SetOffsets(Vec2(0), Vec2(0));
}

}  // namespace

REGISTER_TYPE(DailyQuestsUIHandler);

void DailyQuestsUIHandler::Describe(Type<DailyQuestsUIHandler>& type) {
  type.Field("_dailyQuestTemplate", &DailyQuestsUIHandler::_dailyQuestTemplate)
      .Field("_bigRewardUIHandler", &DailyQuestsUIHandler::_bigRewardUIHandler)
      .Field("_questParent", &DailyQuestsUIHandler::_questParent);
}

void DailyQuestsUIHandler::FirstFrame() {
  Listen(DailyQuestManager::OnDailyQuestStatusChanged, &DailyQuestsUIHandler::DailyQuestUpdated);
  Listen(DailyQuestManager::OnDailyQuestsReset, &DailyQuestsUIHandler::Setup);
  Listen(MenuHandler::OnMenuSoonToBeActive, &DailyQuestsUIHandler::OnMenuSoonToBeActive);
  Listen(ProgressionManager::ProgressionUpdated, [this] { hasChanged = true; });
}

void DailyQuestsUIHandler::OnMenuSoonToBeActive(MenuIds menu) {
  if (menu != MenuIds::DailyQuests) return;
  // The second test catches a first opening, and a rebuild that was stopped before its end: that
  // one had already cleared `hasChanged`.
  if (hasChanged || (!initialSetupDone && !_settingUp.IsRunning())) Setup();
}

void DailyQuestsUIHandler::DailyQuestUpdated() {
  hasChanged = true;
  if (MenuHandler::ActiveMenu == MenuIds::DailyQuests) Setup();
}

void DailyQuestsUIHandler::Setup() {
  // Raised even when no routine can start: a running one sees it in its loop, and an inactive page
  // finds it at its next opening.
  hasChanged = true;
  if (!_settingUp.IsRunning() && IsActiveAndEnabled()) _settingUp = Start(SettingUp());
}

Routine DailyQuestsUIHandler::SettingUp() {
  initialSetupDone = false;
  // The flag is cleared before the work, not after it, so a change that arrives between two rows
  // is not lost.
  while (std::exchange(hasChanged, false)) {
    _bigRewardUIHandler->Setup();
    co_await SetupDailyQuests();
  }
  initialSetupDone = true;
}

// The old rows stay until the new ones are ready, so that the page never blinks.
Routine DailyQuestsUIHandler::SetupDailyQuests() {
  const std::vector<Ref<SceneObject>> oldRows = _questParent->Children();
  std::vector<CurrentQuest> quests = DailyQuestManager::Instance()->GetDailyQuests();
  // Quests with the same `Sort` keep the order in which the manager gave them.
  std::ranges::stable_sort(quests, {}, [](const CurrentQuest& entry) { return entry.quest.Sort; });
  for (int index = 0; index < Count(quests); ++index) {
    const CurrentQuest& entry = quests.at(index);
    const Ref<SceneObject> row = Instantiate(_dailyQuestTemplate, _questParent);
    row->Get<DailyQuestUIHandler>()->Setup(entry.quest, entry.Progress(),
                                           DailyQuestManager::Instance()->GetQuestStatus(entry.quest.Id));
    FillBand(*row, index, Count(quests));
    row->SetActive(false);
    co_await NextFrame();
  }
  // The old rows must go first, so that the children left to show are the new ones.
  for (const Ref<SceneObject>& row : oldRows) row->DestroyNow();
  for (const Ref<SceneObject>& row : _questParent->Children()) row->SetActive(true);
}

}  // namespace Pelorix
