/*
 * Declares what the game may ask about ads, what a network reports back, and the events that carry
 * those reports on. Questions and requests go to the manager's instance, while the events and
 * AdsInitialized are static and can be reached without one. The handlers share the ad record and
 * one cache for each kind of ad. AdsInitialized gates the count of completed ads, the
 * practice-match ad and the impressions, but not the load and view reports.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/core/shared.h"
#include "engine/reflect/value.h"
#include "framework/bootstrap/generic_manager.h"
#include "menus/ads/rewarded_ad_placement.h"

namespace Pelorix {

// Declared only, as ad_network.h does with AdsManager, so that neither header has to include the
// other.
class AdNetwork;
// An incomplete type is enough for the pointer to member in NoteAdWatched; the .cpp includes the
// whole one to read its fields.
struct AdDataObject;

NAMED_ENUM(InterstitialAdPlacement, None, Match_End, Practice_Match_End);

// The game's one point of contact for ads. No network is connected, so every question is answered no, every
// request does nothing, and nobody calls the handlers that raise the events.
class AdsManager : public GenericManager<AdsManager> {
 public:
  // NoteAdWatched saves under this name, so a changed name parts the game from what was saved
  // before.
  static constexpr const char* TESSEL_SAVE_FILE_NAME = "TesselAdsDataObject";
  // The first failure counts too: four may be followed by a retry, and the fifth ends the loading.
  static constexpr int AD_CACHE_MAXIMUM_FAIL_COUNT = 5;
  // In seconds.
  static constexpr float AD_CACHE_RETRY_DELAY = 5;

  // Its argument is the placement's name.
  using AdEvent = Event<std::string>;

  static inline Event<> ShowSpinWheel;
  static inline Event<> OnInitializeCompleted;
  // A map of the impression's data.
  static inline Event<Value> OnAdImpression;
  static inline AdEvent OnInterstitialAdAvailable;
  // Raised once when the loading is given up, not at each failure before it.
  static inline AdEvent OnInterstitialAdNotAvailable;
  static inline AdEvent OnInterstitialAdClicked;
  static inline AdEvent OnInterstitialAdDisplayStarted;
  // Raised after the view has been stamped and the save requested.
  static inline AdEvent OnInterstitialAdDisplaySuccess;
  static inline AdEvent OnInterstitialAdDisplayCancelled;
  static inline AdEvent OnInterstitialAdDisplayFailed;
  static inline AdEvent OnRewardedAdAvailable;
  static inline AdEvent OnRewardedAdNotAvailable;
  static inline AdEvent OnRewardedAdClicked;
  static inline AdEvent OnRewardedAdDisplayStarted;
  static inline AdEvent OnRewardedAdDisplaySuccess;
  static inline AdEvent OnRewardedAdDisplayCancelled;
  static inline AdEvent OnRewardedAdDisplayFailed;

  // A network has finished its set-up.
  static inline bool AdsInitialized = false;

  static void Describe(Type<AdsManager>& type);

  // The setting alone; whether a network is ready is told by AdsInitialized.
  bool AdsEnabled() const { return _adsEnabled; }
  bool AdsInterstitialsEnabled() const { return _adsInterstitialsEnabled; }
  bool AdsPracticeMatchInterstitialEnabled() const { return _adsPracticeMatchInterstitialEnabled; }
  int AdsInterstitialInterval() const { return _adsInterstitialInterval; }
  // A fixed no: code that asks must treat the player as not having agreed to targeted ads.
  bool PlayerConsentShowTargetedAds() const { return false; }
  // Also 0 before the set-up is finished or without a record, so 0 does not prove that no ad was
  // watched.
  int RewardedAdsCompleted() const;
  // Refers to the manager's own member: a caller that keeps the reference sees the network change
  // with the next SetAdNetwork.
  const Shared<AdNetwork>& GetAdNetwork() const { return _adNetwork; }
  // Only stores the network. It neither initializes it nor sets AdsInitialized.
  void SetAdNetwork(Shared<AdNetwork> network) { _adNetwork = std::move(network); }
  void Initialize() {}

  // The offers: whether each may be made now, and the note that it was taken.
  bool OkToShowMatchEndBonusSpinner() const { return false; }
  bool OkToShowBonusSpinner() const { return false; }
  void ShowBonusSpinner() {}
  bool OkToShowChestMysteryCard() const { return false; }
  void SetMysteryCardTimestamp() {}
  bool OkToGiveRewardedAdTimedChest() const { return false; }
  void SetRewardedAdTimedChestTimestamp() {}
  bool OkToGiveRandomMysteryGift() const { return false; }
  void SetRandomMysteryGiftTimestamp() {}
  bool OkToShowExtraChest() const { return false; }
  void SetExtraChestTimestamp() {}
  bool OkToAllowEnergyFill() const { return false; }
  void SetEnergyFillTimestamp() {}
  bool OkToAllowTrophyBoost() const { return false; }
  void SetTrophyBoostTimestamp() {}
  bool OkToAllowDailyQuestReroll() const { return false; }
  void SetDailyQuestRerollTimestamp() {}
  // A 0 here is no leave to reroll; OkToAllowDailyQuestReroll decides that.
  double GetDailyQuestRerollTimeLeft() const { return 0; }
  bool OkToGiveFreeReward(int /*reward*/) const { return false; }
  void SetFreeRewardTimestamp(int /*reward*/) {}
  // As with the reroll, 0 does not mean that the reward may be given; ask OkToGiveFreeReward.
  double GetFreeRewardTimeLeft(int /*reward*/) const { return 0; }
  // When free reward 1, 2 or 3 was last taken; nothing without a record.
  std::optional<std::string> GetFreeRewardVariable(int reward) const;
  bool OkToShowInterstitialAd() const { return false; }
  double TimeSinceLastAd() const { return 0; }

  // The ads, by placement or by its name.
  void CacheInterstitialAd(InterstitialAdPlacement) {}
  void CacheInterstitialAd(const std::string&) {}
  void ShowInterstitialAd(InterstitialAdPlacement) {}
  void ShowInterstitialAd(const std::string&) {}
  // ShowPracticeMatchEndAd asks this just before it shows its ad, and a no ends it there.
  bool IsInterstitialAdAvailable(InterstitialAdPlacement) const { return false; }
  bool IsInterstitialAdAvailable(const std::string&) const { return false; }
  bool IsInterstitialAdReadyToShow(InterstitialAdPlacement) const { return false; }
  bool IsInterstitialAdReadyToShow(const std::string&) const { return false; }
  void CacheRewardedAd(RewardedAdPlacement) {}
  void CacheRewardedAd(const std::string&) {}
  void ShowRewardedAd(RewardedAdPlacement) {}
  void ShowRewardedAd(const std::string&) {}
  bool IsRewardedAdAvailable(RewardedAdPlacement) const { return false; }
  bool IsRewardedAdAvailable(const std::string&) const { return false; }
  // Makes its own checks of the set-up, the switches and the record, so a caller needs none.
  void ShowPracticeMatchEndAd();

  // What a network reports.
  void AdImpressionSuccess(AdNetwork& network, const Value& impression);
  // Clears the failures counted so far. Like the other load and view handlers it passes on the
  // placement alone, not which network reported.
  void InterstitialAdCacheSuccess(AdNetwork& network, const std::string& placement);
  void InterstitialAdCacheFailed(AdNetwork& network, const std::string& placement);
  void InterstitialAdViewStarted(AdNetwork& network, const std::string& placement);
  void InterstitialAdViewClicked(AdNetwork& network, const std::string& placement);
  // Of the interstitial view reports only this one changes the record; the others just raise their
  // events.
  void InterstitialAdViewSuccess(AdNetwork& network, const std::string& placement);
  void InterstitialAdViewCancelled(AdNetwork& network, const std::string& placement);
  void InterstitialAdViewFailed(AdNetwork& network, const std::string& placement);
  void RewardedAdCacheSuccess(AdNetwork& network, const std::string& placement);
  void RewardedAdCacheFailed(AdNetwork& network, const std::string& placement);
  void RewardedAdViewStarted(AdNetwork& network, const std::string& placement);
  void RewardedAdViewClicked(AdNetwork& network, const std::string& placement);
  void RewardedAdViewSuccess(AdNetwork& network, const std::string& placement);
  void RewardedAdViewCancelled(AdNetwork& network, const std::string& placement);
  void RewardedAdViewFailed(AdNetwork& network, const std::string& placement);

 private:
  // The loading of one kind of ad.
  struct AdCache {
    // Counts a failure. True when it was the last that is allowed, which ends the loading.
    bool GiveUpAfterFailure();

    // Failures count only while this is set. The retry routine clears it right before it asks for
    // the ad again.
    bool caching = false;
    // Failures in a row, from 0 to 4 between calls: the fifth resets it, as does a success.
    int fails = 0;
  };

  Routine InterstitialAdCooldown(std::string placement);
  Routine RewardedAdCooldown(std::string placement);
  // Takes a pointer to one of the record's text fields, and must be given a time stamp, as it
  // overwrites the field with a date.
  void NoteAdWatched(std::string AdDataObject::* lastTime);

  // In seconds.
  int _bonusSpinnerCooldownTime = 600;
  // 14400 / 3600 = 4 hours. The times below run from 5 minutes (300) to a day (86400).
  int _mysteryCardCooldownTime = 14400;
  int _timedChestCooldownTime = 43200;
  int _randomMysteryGiftCooldownTime = 86400;
  int _energyFillCooldownTime = 3600;
  int _extraChestCooldownTime = 14400;
  int _trophyBoostCooldownTime = 86400;
  int _dailyQuestRerollCooldownTime = 300;
  // One length for all three free rewards, though the record keeps a stamp for each.
  int _freeRewardCooldownTime = 86400;
  int _adsInterstitialInterval = 600;

  // The practice-match ad needs this switch and its own, but does not look at
  // _adsInterstitialsEnabled.
  bool _adsEnabled = false;
  bool _adsInterstitialsEnabled = false;
  bool _adsPracticeMatchInterstitialEnabled = false;
  // May be null, and each use tests for it: the count is then 0, a free reward's time is nothing,
  // the practice-match ad is skipped and no stamp is written.
  Shared<AdDataObject> _dataObject;
  // One for the kind, not for each placement: all interstitial placements share its count of
  // failures.
  AdCache _interstitialAdCache;
  AdCache _rewardedAdCache;
  Shared<AdNetwork> _adNetwork;
};

}  // namespace Pelorix
