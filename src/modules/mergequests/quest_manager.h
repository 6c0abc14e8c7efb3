#pragma once

#include <vector>

#include "engine/core/enum.h"
#include "engine/core/ordered_map.h"
#include "framework/bootstrap/generic_singleton.h"

namespace Pelorix::Tessels::MergeQuests {

class QuestScriptable;

NAMED_ENUM(QuestState, Locked, Active, Completed);

// The saved quests.
struct QuestManagerDataObject {
  static void Describe(Type<QuestManagerDataObject>& type);

  // By id, in the order in which the quests were first seen.
  OrderedMap<int, QuestState> questStates;
};

// Keeps the state of the merge board's quests, and completes them. Like MergeManager it belongs to its scene.
class QuestManager : public GenericSingleton<QuestManager> {
 public:
  static constexpr const char* TESSEL_SAVE_FILE_NAME = "MergeSlotsQuestManagerDataObject";

  static void Describe(Type<QuestManager>& type);

  QuestManagerDataObject& DataObject();
  const OrderedMap<int, QuestState>& GetQuestStates() { return DataObject().questStates; }
  // Empty when there is none.
  Shared<QuestScriptable> TryGetQuestScriptableById(int questId) const;
  bool IsQuestActive(int questId);
  std::vector<int> GetActiveQuests();

  // Only a locked quest opens.
  void ActivateQuest(int questId, bool saveGame);
  // These two look at the board alone, whatever state the quest is in.
  bool CanCompleteQuest(int questId) const;
  void CompleteQuest(int questId);

  Event<int> OnQuestCompleted;
  Event<int> OnQuestActivated;

 private:
  void OnAwake() override;

  void ActivateSuccessor(const QuestScriptable& quest);
  void Save();

  Shared<QuestManagerDataObject> _dataObject;
  std::vector<Shared<QuestScriptable>> _questScriptables;
};

}  // namespace Pelorix::Tessels::MergeQuests
