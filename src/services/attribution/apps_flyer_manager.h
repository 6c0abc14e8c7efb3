#pragma once

#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/shared.h"
#include "framework/bootstrap/generic_manager.h"

namespace Pelorix {

// The milestones, named as the service gets them and as they are saved.
NAMED_ENUM(AppsflyerPostbackEvents, Retained1, Retained3, Retained7, SessionStarted, ItemUpgraded,
           ClaimMegaReward, ItemAssigned, PlayGames, UnlockedItem, UnlockStage, TutorialCompleted = 11,
           AdDisplayed, AdClicked);

struct AppsFlyerDataObject {
  static void Describe(Type<AppsFlyerDataObject>& type);

  // The names of the milestones sent, in the order of sending, each once.
  std::vector<std::string> SentPostbackEvents;
};

// Starts the attribution service, and logs what it says about the install. The terms are looked at once: a
// run in which they are not agreed by then goes without the service.
class AppsFlyerManager : public GenericManager<AppsFlyerManager> {
 public:
  static constexpr const char* TESSEL_SAVE_FILE_NAME = "TesselAppsFlyerDataObject";

  static void Describe(Type<AppsFlyerManager>& type);
  static bool AppsFlyerStarted() { return _started; }

 protected:
  Routine InitializeManager() override;

  Shared<AppsFlyerDataObject> _dataObject;

 private:
  void StartService() const;
  void onConversionDataSuccess(const std::string& conversionData) const;
  void onConversionDataFail(const std::string& error) const;
  void onAppOpenAttribution(const std::string& attributionData) const;
  void onAppOpenAttributionFailure(const std::string& error) const;

  static inline bool _started = false;

  // Carries the AppsFlyerConversionScript.
  Ref<SceneObject> conversionObject;
};

}  // namespace Pelorix
