#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

// The debug view's buttons for ads, and for the popups that an ad would pay for.
class DebugAds : public Component {
 public:
  static void Describe(Type<DebugAds>& type);

  // No network is connected.
  void ShowInterstitialAd() {}
  void ShowRewardedAd() {}

  void ShowBonusSpinner();
  void ShowMysteryGift();
  void ShowExtraChest();
  void ShowTrophyBoost();
  void ShowFreeRewards();
};

}  // namespace Pelorix
