#pragma once

#include "gamedata/ids/reward_ids.h"
#include "progression/metapopups/prize_popup.h"

namespace Pelorix {

class Image;
class RewardedAdButton;
class ScalePulse;

// A wrapped gift that throbs, bursts and gives a prize drawn from its table. A new player's are scripted.
class MysteryGiftPopup : public PrizePopup {
 public:
  static void Describe(Type<MysteryGiftPopup>& type);

  Task<> ClaimReward();

 private:
  void Enabling() override;
  void ShowOpening() const;
  void ShowBurst() const;

  MysteryGiftRewardIds _rewards{};
  Ref<Image> _background;
  Ref<SceneObject> _sparkleFX;
  Ref<SceneObject> _lightrayFX;
  Ref<SceneObject> _title;
  Ref<SceneObject> _icon;
  Ref<SceneObject> _confettiFX;
  Ref<ScalePulse> _iconScalePulse;
  Ref<RewardedAdButton> _adButton;
  RewardIds _winReward{};
};

}  // namespace Pelorix
