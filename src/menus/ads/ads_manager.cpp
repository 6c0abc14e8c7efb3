/*
 * Turns a network's reports into the game's ad events and keeps the state that goes with them. A
 * finished load clears the cache of its kind, a failed one is counted there and leads to a delayed
 * retry or to giving up, and a successful view is stamped in the ad record and saved. State is
 * changed before the matching event is raised, so a listener meets the new state. Interstitial and
 * rewarded ads take the same path with separate caches and events.
 */
#include "menus/ads/ads_manager.h"

#include "engine/engine.h"
#include "framework/savegame/save_game_manager.h"
#include "gamedata/time/time_manager.h"
#include "menus/ads/ad_data_object.h"

namespace Pelorix {

REGISTER_TYPE(AdsManager);

// Covers the cooldowns, the interval and the three switches, whose values in the header are the
// defaults. The record, the caches and the network are run-time state and are not described.
void AdsManager::Describe(Type<AdsManager>& type) {
  type.Field("_bonusSpinnerCooldownTime", &AdsManager::_bonusSpinnerCooldownTime)
      .Field("_mysteryCardCooldownTime", &AdsManager::_mysteryCardCooldownTime)
      .Field("_timedChestCooldownTime", &AdsManager::_timedChestCooldownTime)
      .Field("_randomMysteryGiftCooldownTime", &AdsManager::_randomMysteryGiftCooldownTime)
      .Field("_energyFillCooldownTime", &AdsManager::_energyFillCooldownTime)
      .Field("_extraChestCooldownTime", &AdsManager::_extraChestCooldownTime)
      .Field("_trophyBoostCooldownTime", &AdsManager::_trophyBoostCooldownTime)
      .Field("_dailyQuestRerollCooldownTime", &AdsManager::_dailyQuestRerollCooldownTime)
      .Field("_freeRewardCooldownTime", &AdsManager::_freeRewardCooldownTime)
      .Field("_adsInterstitialInterval", &AdsManager::_adsInterstitialInterval)
      .Field("_adsEnabled", &AdsManager::_adsEnabled)
      .Field("_adsInterstitialsEnabled", &AdsManager::_adsInterstitialsEnabled)
      .Field("_adsPracticeMatchInterstitialEnabled", &AdsManager::_adsPracticeMatchInterstitialEnabled);
}

int AdsManager::RewardedAdsCompleted() const {
  return AdsInitialized && _dataObject ? _dataObject->RewardedAdsCompleted : 0;
}

// Tests only for 1 and 2; the third stamp answers for 3. The text is a copy, so changing it leaves
// the record alone.
std::optional<std::string> AdsManager::GetFreeRewardVariable(int reward) const {
  if (!_dataObject) return std::nullopt;
  if (reward == 1) return _dataObject->LastFreeReward1Time;
  return reward == 2 ? _dataObject->LastFreeReward2Time : _dataObject->LastFreeReward3Time;
}

// Needs a finished set-up, both switches and a record. Without a record nobody can tell whether
// rewarded ads were watched, so no ad is shown.
void AdsManager::ShowPracticeMatchEndAd() {
  if (!AdsInitialized || !_adsEnabled || !_adsPracticeMatchInterstitialEnabled) return;
  // Whoever watches rewarded ads is spared this one.
  if (!_dataObject || _dataObject->RewardedAdsCompleted > 0) return;
  constexpr auto kPlacement = InterstitialAdPlacement::Practice_Match_End;
  if (IsInterstitialAdAvailable(kPlacement)) ShowInterstitialAd(kPlacement);
}

// Impressions that come before the set-up is finished are dropped, not kept for later.
void AdsManager::AdImpressionSuccess(AdNetwork&, const Value& impression) {
  if (AdsInitialized) OnAdImpression.Raise(impression);
}

// The count goes up before it is compared: failures one to four return false, and the fifth makes
// 5 < 5 false. The whole cache is then reset, so a later load has its full number of tries again.
bool AdsManager::AdCache::GiveUpAfterFailure() {
  if (++fails < AD_CACHE_MAXIMUM_FAIL_COUNT) return false;
  *this = {};
  return true;
}

// `lastTime` picks the stamp to write, so one method serves both kinds of ad. The time is the
// game's clock, which does not run back when the device's clock is set back.
void AdsManager::NoteAdWatched(std::string AdDataObject::* lastTime) {
  if (_dataObject) (*_dataObject).*lastTime = TimeManager::TimeNow().ToIso();
  SaveGameManager::Instance()->SaveGame(TESSEL_SAVE_FILE_NAME);
}

void AdsManager::InterstitialAdCacheSuccess(AdNetwork&, const std::string& placement) {
  _interstitialAdCache = {};
  OnInterstitialAdAvailable.Raise(placement);
}

// A failure reported while `caching` is not set is ignored, as after a success or after giving up.
// `caching` stays set through the retry delay.
void AdsManager::InterstitialAdCacheFailed(AdNetwork&, const std::string& placement) {
  if (!_interstitialAdCache.caching) return;
  if (_interstitialAdCache.GiveUpAfterFailure()) return OnInterstitialAdNotAvailable.Raise(placement);
  Start(InterstitialAdCooldown(placement));
}

// Takes the placement by value: the routine outlives the call that started it, and a reference
// could dangle after the wait. `fails` is kept, so that the tries add up.
Routine AdsManager::InterstitialAdCooldown(std::string placement) {
  co_await Seconds(AD_CACHE_RETRY_DELAY);
  _interstitialAdCache.caching = false;
  CacheInterstitialAd(placement);
}

void AdsManager::InterstitialAdViewSuccess(AdNetwork&, const std::string& placement) {
  NoteAdWatched(&AdDataObject::LastInterstitialAdTime);
  OnInterstitialAdDisplaySuccess.Raise(placement);
}

void AdsManager::InterstitialAdViewStarted(AdNetwork&, const std::string& placement) {
  OnInterstitialAdDisplayStarted.Raise(placement);
}

void AdsManager::InterstitialAdViewClicked(AdNetwork&, const std::string& placement) {
  OnInterstitialAdClicked.Raise(placement);
}

// Leaves LastInterstitialAdTime as it was; only a successful view moves it.
void AdsManager::InterstitialAdViewCancelled(AdNetwork&, const std::string& placement) {
  OnInterstitialAdDisplayCancelled.Raise(placement);
}

void AdsManager::InterstitialAdViewFailed(AdNetwork&, const std::string& placement) {
  OnInterstitialAdDisplayFailed.Raise(placement);
}

void AdsManager::RewardedAdCacheSuccess(AdNetwork&, const std::string& placement) {
  _rewardedAdCache = {};
  OnRewardedAdAvailable.Raise(placement);
}

// Counts in the rewarded cache alone, so failed interstitials do not use up its tries.
void AdsManager::RewardedAdCacheFailed(AdNetwork&, const std::string& placement) {
  if (!_rewardedAdCache.caching) return;
  if (_rewardedAdCache.GiveUpAfterFailure()) return OnRewardedAdNotAvailable.Raise(placement);
  Start(RewardedAdCooldown(placement));
}

Routine AdsManager::RewardedAdCooldown(std::string placement) {
  co_await Seconds(AD_CACHE_RETRY_DELAY);
  _rewardedAdCache.caching = false;
  CacheRewardedAd(placement);
}

// The stamp is written before the event, so a listener that reads the record finds this view in
// it.
void AdsManager::RewardedAdViewSuccess(AdNetwork&, const std::string& placement) {
  NoteAdWatched(&AdDataObject::LastRewardedAdTime);
  OnRewardedAdDisplaySuccess.Raise(placement);
}

void AdsManager::RewardedAdViewStarted(AdNetwork&, const std::string& placement) {
  OnRewardedAdDisplayStarted.Raise(placement);
}

void AdsManager::RewardedAdViewClicked(AdNetwork&, const std::string& placement) {
  OnRewardedAdClicked.Raise(placement);
}

void AdsManager::RewardedAdViewCancelled(AdNetwork&, const std::string& placement) {
  OnRewardedAdDisplayCancelled.Raise(placement);
}

void AdsManager::RewardedAdViewFailed(AdNetwork&, const std::string& placement) {
  OnRewardedAdDisplayFailed.Raise(placement);
}

}  // namespace Pelorix
