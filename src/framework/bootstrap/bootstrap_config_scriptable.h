#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/reflect/asset.h"
#include "engine/scene/template.h"

namespace Pelorix {

// What start-up loads, and the identifiers of the outside services.
class BootstrapConfigScriptable : public Asset {
 public:
  static void Describe(Type<BootstrapConfigScriptable>& type);

  std::string GameName = "Meta";
  std::vector<std::string> Managers = {"ManagersMeta"};
  std::vector<std::string> PostTermOfServiceManagers = {"PostTOSManagers"};
  std::vector<std::string> DebugViews = {"DebugView"};
  Template GameSpecificWrapper;
  // Where remote configuration is fetched from. Without an address the bundled values are used.
  std::string RemoteServer;
  std::string RemoteEnvironmentRelease;
  std::string RemoteEnvironmentDebug;
  std::vector<std::pair<std::string, std::string>> CustomSettings;
  int TargetFrameRate = 30;
  std::string AppsFlyerDevId;
  std::string AppsFlyerAppId;
  std::string AdMediationAndroidAppId;
  std::string AdMediationIosAppId;
  bool CacheRewardedAdOnStart = true;
  bool CacheNewRewardedAdsAutomatically = true;
  bool CacheInterstitialAdOnStart = false;
  bool CacheNewInterstitialAdsAutomatically = true;
};

}  // namespace Pelorix
