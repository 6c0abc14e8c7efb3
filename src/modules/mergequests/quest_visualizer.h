#pragma once

#include <vector>

#include "engine/core/enum.h"
#include "engine/scene/component.h"

namespace Pelorix::Tessels::MergeQuests {

NAMED_ENUM(QuestImageAction, ShowOnQuestComplete, HideOnQuestComplete);

// A piece of scenery that a quest brings or takes away. Its parent must be active.
struct QuestImage {
  static void Describe(Type<QuestImage>& type);
  void Apply(bool completed) const;

  int questId = 0;
  Ref<SceneObject> image;
  QuestImageAction action = QuestImageAction::ShowOnQuestComplete;
};

// Changes the scenery as quests are completed.
class QuestVisualizer : public Component {
 public:
  static void Describe(Type<QuestVisualizer>& type);

 private:
  void Enabling() override;
  void OnQuestCompleted(int questId);

  std::vector<QuestImage> _questImages;
};

}  // namespace Pelorix::Tessels::MergeQuests
