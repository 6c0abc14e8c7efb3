/*
 * Start-up waits for the save and privacy managers, then awaits the app-instance id and hands it
 * to PrivacyManager, and subscribes to screen changes last.
 */
#include "services/analytics/firebase_manager.h"

#include "engine/engine.h"
#include "framework/bootstrap/game_bootstrapper.h"
#include "framework/privacy/privacy_manager.h"
#include "framework/savegame/save_game_manager.h"
#include "services/analytics/analytics_back_ends.h"

namespace Pelorix {

REGISTER_TYPE(FirebaseManager);

Routine FirebaseManager::InitializeManager() {
  co_await UntilInitialized<SaveGameManager, PrivacyManager>();
  FirebaseBackEnd::SetCollectionEnabled(true);
  try {
    const std::string id = co_await FirebaseBackEnd::RequestAppInstanceId();
    PrivacyManager::Instance()->SetPseudoAnonymousAnalyticsId(id);
  } catch (const EngineError& error) {
    // A failed request does not stop the start-up: screens are still reported and
    // EndInitialization still runs, so nobody who waits for this manager is held up.
    Log::Error("FirebaseManager: no app-instance id, so the stored one stays: {}", error.what());
  }
  // Screen changes raised before this line, such as during the wait for the id, are not reported.
  Listen(GameBootstrapper::OnScreenChanged, &FirebaseManager::ReportScreen);
  EndInitialization();
}

void FirebaseManager::ReportScreen(const std::string& screenName) {
  FirebaseBackEnd::LogEvent("screen_view",
                            {{FirebaseBackEnd::kScreenNameParameter, screenName},
                             {FirebaseBackEnd::kScreenClassParameter, Application::Identifier()}});
}

}  // namespace Pelorix
