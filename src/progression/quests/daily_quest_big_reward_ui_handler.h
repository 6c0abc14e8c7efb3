#pragma once

#include "engine/core/date_time.h"
#include "engine/scene/component.h"

namespace Pelorix {

class Text;

// The chest for claiming all of the day's quests, and the time until the next ones.
class DailyQuestBigRewardUIHandler : public Component {
 public:
  static void Describe(Type<DailyQuestBigRewardUIHandler>& type);

  void Setup();
  void OnClickClaimReward();

 private:
  Routine CountDown(DateTime end);

  Ref<Text> _timerText;
  Ref<Text> _unclaimedText;
  Ref<SceneObject> _unclaimed;
  Ref<SceneObject> _claimed;
  Ref<SceneObject> _claimable;
  Ref<SceneObject> _claimedChest;
  Ref<SceneObject> _unclaimedChest;
  RoutineHandle _countdown;
};

}  // namespace Pelorix
