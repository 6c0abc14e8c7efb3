#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace Pelorix {

class AdsManager;

// What the game asks of a service that plays ads.
class IAdNetwork {
 public:
  virtual ~IAdNetwork() = default;
  virtual void Initialize() = 0;
  virtual void InitializeCompleted() = 0;
  virtual void ApplicationPaused(bool isPaused) = 0;
  virtual void Disabled() = 0;
  virtual void CacheInterstitialAd(const std::string& placement) = 0;
  virtual bool IsInterstitialAdAvailable(const std::string& placement) const = 0;
  virtual void ShowInterstitialAd(const std::string& placement) = 0;
  virtual void CacheRewardedAd(const std::string& placement) = 0;
  virtual bool IsRewardedAdAvailable(const std::string& placement) const = 0;
  virtual void ShowRewardedAd(const std::string& placement) = 0;
};

// A network without ads. A real one derives from this, and reports to the handlers of its AdsManager.
class AdNetwork : public IAdNetwork {
 public:
  // In seconds, for a network that has to poll its loads.
  static constexpr float CACHING_WAIT_STEP = 0.5f;
  static constexpr float CACHING_MAX_WAIT_TIME = 15;

  explicit AdNetwork(Ref<AdsManager> adsManager) : _adsManager(std::move(adsManager)) {}

  bool Initialized() const { return _initialized; }
  const Ref<AdsManager>& GetAdsManager() const { return _adsManager; }

  void Initialize() override {}
  void InitializeCompleted() override {
    if (!std::exchange(_initialized, true)) InitializationComplete.Raise();
  }
  void ApplicationPaused(bool) override {}
  void Disabled() override {}
  void CacheInterstitialAd(const std::string&) override {}
  bool IsInterstitialAdAvailable(const std::string&) const override { return false; }
  void ShowInterstitialAd(const std::string&) override {}
  void CacheRewardedAd(const std::string&) override {}
  bool IsRewardedAdAvailable(const std::string&) const override { return false; }
  void ShowRewardedAd(const std::string&) override {}

  Event<> InitializationComplete;

 private:
  bool _initialized = false;
  Ref<AdsManager> _adsManager;
};

}  // namespace Pelorix
