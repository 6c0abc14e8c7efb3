#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "gamedata/ids/reward_ids.h"
#include "progression/metapopups/prize_popup.h"

namespace Pelorix {

class RewardItem;
class RewardedAdButton;
class SpinTheWheelRewardConfigScriptable;

// The wheel of fortune: a sector for each group of its table, the first at the top and the rest clockwise.
// The winner is drawn when it opens, and the spin only has to end there.
class SpinTheWheelPopup : public PrizePopup {
 public:
  static void Describe(Type<SpinTheWheelPopup>& type);

  void OnClickSpin();

 private:
  void Enabling() override;
  void FirstFrame() override { CreateRewards(_rewards); }
  void CreateRewards(SpinTheWheelRewardIds rewardIds);
  Task<> CreateReward(int index, RewardIds rewardId);
  Task<Ref<RewardItem>> PackReward(RewardIds rewardId);
  Ref<RewardItem> CreateRewardItem();
  void StartSpin();
  Routine Spin(float fromAngle, float toAngle, float timeDuration);
  Routine Turn(float fromAngle, float toAngle, float timeDuration);
  void SetWheelAngle(float degrees);
  void ClaimRewards();

  SpinTheWheelRewardIds _rewards{};
  // It turns about its own position, which is the wheel's hub.
  Template _rewardItemTemplate;
  Ref<SceneObject> _wheelGroup;
  Ref<SceneObject> _rewardItemParent;
  Ref<RewardedAdButton> _rewardedAdButton;
  Ref<SceneObject> _arrow;
  // The arrow swings out over this share of the spin, at this many degrees for a whole one.
  float _arrowRotationLimit = 0.025f;
  float _arrowRotationMultiplier = 500;
  Ref<SceneObject> _effectConfetti;
  int _rewardCount = 8;

  Shared<SpinTheWheelRewardConfigScriptable> _rewardConfig;
  float _rewardSectorSize = 0;
  float _wheelAngle = 0;
  int _winRewardGroupIndex = -1;
  RewardIds _winReward{};
  bool _spinCompleted = false;
};

}  // namespace Pelorix
