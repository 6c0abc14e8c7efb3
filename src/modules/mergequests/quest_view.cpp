/*
 * Builds the rows for the active quests when the panel is enabled, then adds and removes rows as
 * the manager's events arrive. _questListItems maps quest ids to the live rows and has to match
 * the children of the scroll content.
 */
#include "modules/mergequests/quest_view.h"

#include "engine/reflect/type.h"
#include "engine/ui/ui_rect.h"
#include "modules/mergequests/quest_list_item.h"
#include "modules/mergequests/quest_manager.h"

namespace Pelorix::Tessels::MergeQuests {

REGISTER_TYPE(QuestView);

void QuestView::Describe(Type<QuestView>& type) {
  type.Field("_questListItemPrefab", &QuestView::_questListItemPrefab)
      .Field("_scrollListContent", &QuestView::_scrollListContent);
}

void QuestView::Enabling() {
  const Ref<QuestManager> quests = QuestManager::Instance();
  // Quests may have changed while the panel was disabled and not listening, so the old rows go and
  // the list is built afresh.
  _scrollListContent->Owner().DestroyChildren();
  _questListItems.clear();
  for (int id : quests->GetActiveQuests()) CreateQuestListItem(id);
  ListenWhileEnabled(quests->OnQuestCompleted, &QuestView::OnQuestCompleted);
  ListenWhileEnabled(quests->OnQuestActivated, &QuestView::CreateQuestListItem);
}

void QuestView::CreateQuestListItem(int questId) {
  const Ref<QuestManager> quests = QuestManager::Instance();
  const Shared<QuestScriptable> quest = quests->TryGetQuestScriptableById(questId);
  if (!quest || _questListItems.Contains(questId)) return;
  const auto row = Instantiate(_questListItemPrefab, _scrollListContent->Owner())->Get<QuestListItem>();
  row->Setup(*quest, quests->CanCompleteQuest(questId));
  _questListItems[questId] = row;
}

void QuestView::OnQuestCompleted(int questId) {
  if (const Ref<QuestListItem> row = _questListItems.ValueOr(questId, nullptr)) row->Owner().Destroy();
  _questListItems.Remove(questId);
  // Completing one quest can change whether others can be completed, so the remaining rows ask the
  // manager again. The finished row has left the map by now, so a destroyed row is not touched.
  for (const auto& [id, row] : _questListItems)
    row->SetCompleteable(QuestManager::Instance()->CanCompleteQuest(id));
}

}  // namespace Pelorix::Tessels::MergeQuests
