/*
 * Keeps one active quest on show. A completed quest or the board's initialization leads to
 * Refresh, which picks a quest, remembers its id and fills the row; other changes on the board
 * just switch the row's button. Subscriptions begin in the first frame and are renewed at each
 * later enabling.
 */
#include "modules/mergequests/quest_preview.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "modules/merge/merge_manager.h"
#include "modules/mergequests/quest_list_item.h"
#include "modules/mergequests/quest_manager.h"

namespace Pelorix::Tessels::MergeQuests {

REGISTER_TYPE(QuestPreview);

void QuestPreview::Describe(Type<QuestPreview>& type) {
  type.Field("_questItemParent", &QuestPreview::_questItemParent)
      .Field("_questItem", &QuestPreview::_questItem)
      .Action("CyclePreviewQuest", &QuestPreview::CyclePreviewQuest);
}

void QuestPreview::Enabling() {
  if (_initialized) FollowQuestsAndBoard();
}

void QuestPreview::FirstFrame() {
  _initialized = true;
  _questItem->ToggleCompleteButton(false);
  FollowQuestsAndBoard();
}

void QuestPreview::FollowQuestsAndBoard() {
  const Ref<Merge::MergeManager> board = Merge::MergeManager::Instance();
  ListenWhileEnabled(QuestManager::Instance()->OnQuestCompleted, [this] { Refresh(false); });
  ListenWhileEnabled(board->MergeBoardContentChanged, &QuestPreview::OnBoardContentChanged);
  ListenWhileEnabled(board->OnMergeBoardInitialized, &QuestPreview::OnMergeBoardInitialized);
  // The board may have been initialized before this subscription, and the event would then be
  // missed.
  if (board->IsMergeBoardInitialized()) Refresh(false);
}

void QuestPreview::OnBoardContentChanged(const Merge::CellHandle&, bool, bool fromLoad) {
  // Items placed by loading are left out; the board's initialization brings a refresh of its own.
  if (!fromLoad)
    _questItem->SetCompleteable(QuestManager::Instance()->CanCompleteQuest(_currentlyPreviewedQuestId));
}

void QuestPreview::Refresh(bool cycle) {
  const Ref<QuestManager> quests = QuestManager::Instance();
  const Shared<QuestScriptable> quest = quests->TryGetQuestScriptableById(QuestToShow(cycle));
  _currentlyPreviewedQuestId = quest ? quest->questId : QuestScriptable::kNoQuest;
  // Without a quest the row is hidden and keeps its old content until a later Setup.
  _questItemParent->SetActive(static_cast<bool>(quest));
  if (quest) _questItem->Setup(*quest, quests->CanCompleteQuest(quest->questId));
}

int QuestPreview::QuestToShow(bool cycle) const {
  const Ref<QuestManager> quests = QuestManager::Instance();
  std::vector<int> active = quests->GetActiveQuests();
  // The record may remember a quest that has since been taken out of the content.
  std::erase_if(active, [&quests](int id) { return !quests->TryGetQuestScriptableById(id); });
  if (active.empty()) return QuestScriptable::kNoQuest;
  auto shown = std::ranges::find(active, _currentlyPreviewedQuestId);
  if (cycle && shown != active.end()) ++shown;
  // With 3, 5 and 8 active and 5 on show, cycling gives 8, and from 8 it wraps to 3. Without
  // cycling 5 stays, unless it is no longer active, when 3 is taken.
  return shown == active.end() ? active.front() : *shown;
}

}  // namespace Pelorix::Tessels::MergeQuests
