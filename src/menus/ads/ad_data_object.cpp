/*
 * Gives the reflection layer the names of the ad record's two counters and its time stamps, and
 * makes the text that each stamp starts with.
 */
#include "menus/ads/ad_data_object.h"

#include "engine/core/date_time.h"

namespace Pelorix {

// A field added to the struct stays unknown to reflection until it has a line here.
void AdDataObject::Describe(Type<AdDataObject>& type) {
  type.Field("RewardedAdsStarted", &AdDataObject::RewardedAdsStarted)
      .Field("RewardedAdsCompleted", &AdDataObject::RewardedAdsCompleted)
      .Field("LastBonusSpinnerTime", &AdDataObject::LastBonusSpinnerTime)
      .Field("LastMysteryCardTime", &AdDataObject::LastMysteryCardTime)
      .Field("LastTimedChestTime", &AdDataObject::LastTimedChestTime)
      .Field("LastRandomMysteryGiftTime", &AdDataObject::LastRandomMysteryGiftTime)
      .Field("LastEnergyFillTime", &AdDataObject::LastEnergyFillTime)
      .Field("LastExtraChestTime", &AdDataObject::LastExtraChestTime)
      .Field("LastTrophyBoostTime", &AdDataObject::LastTrophyBoostTime)
      .Field("LastDailyQuestRerollTime", &AdDataObject::LastDailyQuestRerollTime)
      .Field("LastFreeReward1Time", &AdDataObject::LastFreeReward1Time)
      .Field("LastFreeReward2Time", &AdDataObject::LastFreeReward2Time)
      .Field("LastFreeReward3Time", &AdDataObject::LastFreeReward3Time)
      .Field("LastRewardedAdTime", &AdDataObject::LastRewardedAdTime)
      .Field("LastInterstitialAdTime", &AdDataObject::LastInterstitialAdTime);
}

// A date in 1970 rather than an empty text, so a stamp that was not yet set still holds a date.
// TimeManager's "never", DateTime(), is earlier than this one.
std::string AdDataObject::Never() { return DateTime::UnixEpoch().ToGeneral(); }

}  // namespace Pelorix
