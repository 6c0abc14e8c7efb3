/*
 * Takes the merge board's quests from Locked through Active to Completed and keeps their states in
 * a save record, which DataObject opens at its first use. OnAwake brings the record in line with
 * the configured quests. Completing a quest swaps items on the board through MergeManager, opens
 * the next quest and saves.
 */
#include "modules/mergequests/quest_manager.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "modules/merge/merge_manager.h"
#include "modules/merge/scene_save_file.h"
#include "modules/mergequests/quest_scriptable.h"

namespace Pelorix::Tessels::MergeQuests {

using Merge::MergeItem;
using Merge::MergeManager;

REGISTER_TYPE(QuestManager);

void QuestManagerDataObject::Describe(Type<QuestManagerDataObject>& type) {
  type.Field("questStates", &QuestManagerDataObject::questStates);
}

void QuestManager::Describe(Type<QuestManager>& type) {
  type.Base<SingletonBase>().Field("_questScriptables", &QuestManager::_questScriptables);
}

void QuestManager::OnAwake() {
  auto& states = DataObject().questStates;
  for (const auto& quest : _questScriptables) {
    // A quest already in the record keeps its state, even if openByDefault has changed since.
    if (states.Contains(quest->questId)) continue;
    states[quest->questId] = quest->openByDefault ? QuestState::Active : QuestState::Locked;
  }
  // A chain may have grown since its last quest was completed.
  for (const auto& [id, state] : states) {
    const Shared<QuestScriptable> quest = TryGetQuestScriptableById(id);
    // With A completed in the record and B newly set as its next quest, B was entered above, as
    // Locked unless open by default, and opens here.
    if (quest && state == QuestState::Completed) ActivateSuccessor(*quest);
  }
  Save();
}

QuestManagerDataObject& QuestManager::DataObject() {
  if (!_dataObject) _dataObject = Merge::OpenSceneSaveFile<QuestManagerDataObject>(TESSEL_SAVE_FILE_NAME);
  return *_dataObject;
}

Shared<QuestScriptable> QuestManager::TryGetQuestScriptableById(int questId) const {
  const auto found = std::ranges::find(_questScriptables, questId, &QuestScriptable::questId);
  return found == _questScriptables.end() ? nullptr : *found;
}

bool QuestManager::IsQuestActive(int questId) {
  return GetQuestStates().ValueOr(questId, QuestState::Locked) == QuestState::Active;
}

std::vector<int> QuestManager::GetActiveQuests() {
  std::vector<int> ids;
  for (const auto& [id, state] : GetQuestStates()) {
    if (state == QuestState::Active) ids.push_back(id);
  }
  return ids;
}

void QuestManager::ActivateQuest(int questId, bool saveGame) {
  // Find adds no entry, so OnAwake can call this while it loops over the states.
  QuestState* state = DataObject().questStates.Find(questId);
  if (!state || *state != QuestState::Locked) return;
  *state = QuestState::Active;
  OnQuestActivated.Raise(questId);
  if (saveGame) Save();
}

bool QuestManager::CanCompleteQuest(int questId) const {
  const Shared<QuestScriptable> quest = TryGetQuestScriptableById(questId);
  if (!quest) return false;
  // Counted over all requirements, since two of them may name the same item.
  const std::vector<MergeItem> needed = QuestScriptable::OneByOne(quest->questRequirements);
  // If the flat list is A, A, B, the board is asked for two of A, twice, and for one of B. With no
  // requirements the result is true.
  return std::ranges::all_of(needed, [&needed](MergeItem item) {
    return MergeManager::Instance()->PlayerHasRequiredItems(
        item, static_cast<int>(std::ranges::count(needed, item)));
  });
}

void QuestManager::CompleteQuest(int questId) {
  if (!CanCompleteQuest(questId)) return;
  const Shared<QuestScriptable> quest = TryGetQuestScriptableById(questId);
  const Ref<MergeManager> board = MergeManager::Instance();
  // Requirements go first, so the cells they free can take the rewards; a reward that finds no
  // empty cell is lost.
  for (MergeItem item : QuestScriptable::OneByOne(quest->questRequirements)) board->DestroyItem(item);
  for (MergeItem item : QuestScriptable::OneByOne(quest->questRewards)) board->SpawnNewItem(item);
  DataObject().questStates[questId] = QuestState::Completed;
  ActivateSuccessor(*quest);
  Save();
  // Raised last, because QuestPreview reads the states in its handler and must find this quest
  // completed and the next one open.
  OnQuestCompleted.Raise(questId);
}

void QuestManager::ActivateSuccessor(const QuestScriptable& quest) {
  // No save here, since both callers save afterwards.
  if (quest.nextQuest) ActivateQuest(quest.nextQuest->questId, false);
}

void QuestManager::Save() { SaveGameManager::Instance()->SaveGame(TESSEL_SAVE_FILE_NAME); }

}  // namespace Pelorix::Tessels::MergeQuests
