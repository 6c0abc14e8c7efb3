/*
 * Shows or hides scenery to match quest progress: from the stored states on enabling, then by
 * completion events while enabled.
 */
#include "modules/mergequests/quest_visualizer.h"

#include "engine/reflect/type.h"
#include "modules/mergequests/quest_manager.h"

namespace Pelorix::Tessels::MergeQuests {

REGISTER_TYPE(QuestVisualizer);

void QuestImage::Describe(Type<QuestImage>& type) {
  type.Field("questId", &QuestImage::questId)
      .Field("image", &QuestImage::image)
      .Field("action", &QuestImage::action);
}

void QuestImage::Apply(bool completed) const {
  // Visible when both sides agree: completed with ShowOnQuestComplete, or not completed with
  // HideOnQuestComplete.
  const bool visible = completed == (action == QuestImageAction::ShowOnQuestComplete);
  if (image->IsActiveInHierarchy() != visible) image->SetActive(visible);
}

void QuestVisualizer::Describe(Type<QuestVisualizer>& type) {
  type.Field("_questImages", &QuestVisualizer::_questImages);
}

void QuestVisualizer::Enabling() {
  const Ref<QuestManager> quests = QuestManager::Instance();
  for (const QuestImage& entry : _questImages) {
    // An entry whose quest has no state keeps the look it has in the scene. Any state but
    // Completed counts as not completed.
    if (const QuestState* state = quests->GetQuestStates().Find(entry.questId))
      entry.Apply(*state == QuestState::Completed);
  }
  ListenWhileEnabled(quests->OnQuestCompleted, &QuestVisualizer::OnQuestCompleted);
}

void QuestVisualizer::OnQuestCompleted(int questId) {
  // The loop goes on after a match, since several entries may share a quest.
  for (const QuestImage& entry : _questImages) {
    if (entry.questId == questId) entry.Apply(true);
  }
}

}  // namespace Pelorix::Tessels::MergeQuests
