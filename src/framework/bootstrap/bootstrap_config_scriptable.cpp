/*
 * Ties the names in the stored configuration to the members that hold them, so that start-up can
 * be set up as data. GameBootstrapper works on a copy of this asset and takes from it the scenes
 * to load, the frame rate and the wrapper.
 */
#include "framework/bootstrap/bootstrap_config_scriptable.h"

#include "engine/reflect/type.h"

namespace Pelorix {

REGISTER_TYPE(BootstrapConfigScriptable);

void BootstrapConfigScriptable::Describe(Type<BootstrapConfigScriptable>& type) {
  using Self = BootstrapConfigScriptable;
  // A renamed member can keep its string here, and so its stored value. GameSpecificWrapper alone
  // is optional; start-up creates it only when it is set.
  type.Field("GameName", &Self::GameName)
      .Field("Managers", &Self::Managers)
      .Field("PostTermOfServiceManagers", &Self::PostTermOfServiceManagers)
      .Field("DebugViews", &Self::DebugViews)
      .Optional("GameSpecificWrapper", &Self::GameSpecificWrapper)
      .Field("RemoteServer", &Self::RemoteServer)
      .Field("RemoteEnvironmentRelease", &Self::RemoteEnvironmentRelease)
      .Field("RemoteEnvironmentDebug", &Self::RemoteEnvironmentDebug)
      .Field("CustomSettings", &Self::CustomSettings)
      .Field("TargetFrameRate", &Self::TargetFrameRate)
      .Field("AppsFlyerDevId", &Self::AppsFlyerDevId)
      .Field("AppsFlyerAppId", &Self::AppsFlyerAppId)
      .Field("AdMediationAndroidAppId", &Self::AdMediationAndroidAppId)
      .Field("AdMediationIosAppId", &Self::AdMediationIosAppId)
      .Field("CacheRewardedAdOnStart", &Self::CacheRewardedAdOnStart)
      .Field("CacheNewRewardedAdsAutomatically", &Self::CacheNewRewardedAdsAutomatically)
      .Field("CacheInterstitialAdOnStart", &Self::CacheInterstitialAdOnStart)
      .Field("CacheNewInterstitialAdsAutomatically", &Self::CacheNewInterstitialAdsAutomatically);
}

}  // namespace Pelorix
