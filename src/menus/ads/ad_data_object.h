#pragma once

#include <string>

#include "engine/reflect/type.h"

namespace Pelorix {

// How many ads the player has watched, and when each offer was last taken. It is neither loaded nor saved
// until an ad network is connected.
struct AdDataObject {
  static void Describe(Type<AdDataObject>& type);
  static std::string Never();

  int RewardedAdsStarted = 0;
  int RewardedAdsCompleted = 0;
  std::string LastBonusSpinnerTime = Never();
  std::string LastMysteryCardTime = Never();
  std::string LastTimedChestTime = Never();
  std::string LastRandomMysteryGiftTime = Never();
  std::string LastEnergyFillTime = Never();
  std::string LastExtraChestTime = Never();
  std::string LastTrophyBoostTime = Never();
  std::string LastDailyQuestRerollTime = Never();
  std::string LastFreeReward1Time = Never();
  std::string LastFreeReward2Time = Never();
  std::string LastFreeReward3Time = Never();
  std::string LastRewardedAdTime = Never();
  std::string LastInterstitialAdTime = Never();
};

}  // namespace Pelorix
