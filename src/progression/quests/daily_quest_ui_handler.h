#pragma once

#include "engine/scene/task.h"
#include "progression/quests/daily_quest_manager.h"

namespace Pelorix {

class Button;
class DailyQuestRewardUIHandler;
class Image;
class RewardedAdButton;
class Text;

// One quest's row. It is set up once: the page makes new rows whenever anything changes.
class DailyQuestUIHandler : public Component {
 public:
  static void Describe(Type<DailyQuestUIHandler>& type);

  // `currentProgression` is how far the counter has grown since the draw.
  void Setup(const DailyQuest& quest, int currentProgression, DailyQuestRewardStatus status);
  // Notes the wish for another quest. An ad would pay for it, so the row never offers it.
  void RerollClicked() { _rerollActive = true; }

 private:
  void ToggleActiveBackground(bool active) const;
  Task<> GetQuestIcon(ProgressionIds progressionId);

  Ref<SceneObject> _go;
  Ref<SceneObject> _claim;
  Ref<SceneObject> _claimed;
  Ref<SceneObject> _reroll;
  Ref<SceneObject> _rerollTimer;
  Ref<Text> _rerollTimerText;
  Ref<RewardedAdButton> _buttonReroll;
  Ref<Button> _buttonClaim;
  Ref<Button> _buttonGo;
  Ref<Text> _description;
  Ref<Text> _progressText;
  Ref<Image> _progressFillbar;
  Ref<Image> _questIcon;
  Ref<SceneObject> _activeBackground;
  Ref<SceneObject> _inactiveBackground;
  std::vector<Ref<SceneObject>> _activeDividers;
  std::vector<Ref<SceneObject>> _inactiveDividers;
  Ref<DailyQuestRewardUIHandler> _rewardUIHandler;
  std::string _questId;
  bool _rerollActive = false;
};

}  // namespace Pelorix
