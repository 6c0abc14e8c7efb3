#pragma once

#include <vector>

#include "progression/metapopups/gem_offer.h"

namespace Pelorix {

class RewardedAdButton;

// Sells half an hour of doubled trophies, or shows how long the running boost lasts. Rewards grant no
// trophies, so the boost changes nothing: offer it in debug views only.
class TrophyBoostPopup : public GemOffer {
 public:
  static void Describe(Type<TrophyBoostPopup>& type);

  void PurchaseBoost();

 private:
  void Enabling() override;
  void RefreshContent();
  void BoostActive(bool active);
  Routine TimeLeftTimer();

  Ref<RewardedAdButton> _rewardedAdButton;
  std::vector<Ref<Text>> _rewardedAdButtonLabels;
  Ref<Text> _timeAmountText;
  Ref<Text> _remainingTimeText;
  Ref<SceneObject> _remainingTimeBackground;
  Ref<SceneObject> _remainingTimeTitle;
  Ref<SceneObject> _remainingTimeIcon;
};

}  // namespace Pelorix
