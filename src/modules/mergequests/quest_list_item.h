#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "modules/mergequests/quest_scriptable.h"

namespace Pelorix {
class Button;
class Image;
class Text;
class UiRect;
}  // namespace Pelorix

namespace Pelorix::Tessels::MergeQuests {

// One quest's row: who asks, for what, the reward, and the button that completes it.
class QuestListItem : public Component {
 public:
  static void Describe(Type<QuestListItem>& type);

  void Setup(const QuestScriptable& quest, bool canComplete);
  void SetCompleteable(bool canComplete);
  void ToggleCompleteButton(bool shown);
  void OnClick();

 private:
  void ShowItems(const std::vector<QuestScriptable::ItemDefinition>& items, SceneObject& parent) const;

  Template _questListItemIconPrefab;
  Ref<UiRect> _rewardIconParent;
  Ref<UiRect> _requirementIconParent;
  Ref<Text> _title;
  Ref<Text> _description;
  Ref<Image> _questGiverIcon;
  Ref<Button> _completeButton;
  int _questId = QuestScriptable::kNoQuest;
};

}  // namespace Pelorix::Tessels::MergeQuests
