#include "services/analytics/analytics_manager_meta.h"

#include "engine/engine.h"
#include "engine/platform/application.h"
#include "gamedata/settings/game_settings_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/sessions/session_manager.h"

namespace Pelorix {
namespace {

std::string RetainedText(const SessionManager& sessions) {
  std::string text;
  for (const int day : {1, 2, 3, 7, 14, 30}) {
    text += fmt::format("D{}{}{:d}{}", day, AnalyticsManagerMeta::valueDelim, sessions.HasRetained(day),
                        AnalyticsManagerMeta::itemDelim);
  }
  return text;
}

}  // namespace

REGISTER_TYPE(AnalyticsManagerMeta);

Routine AnalyticsManagerMeta::InitializeManager() {
  co_await UntilInitialized<AnalyticsManager, SessionManager>();
  EndInitialization();
}

void AnalyticsManagerMeta::AddBaseData(AnalyticsValues& eventData, const std::string& from,
                                       const std::string& fromId) const {
  const SessionManager& sessions = *SessionManager::Instance();
  eventData["SessionNumber"] = sessions.GetSessionCount();
  eventData["TotalPlayTimeInGameInSeconds"] = sessions.GetTotalInGameTimeInSeconds();
  eventData["From"] = from;
  eventData["FromId"] = fromId;
  eventData["AFPS"] = GameSettingsManager::Instance()->GetAverageFps();
  eventData["NewUser"] = int{sessions.IsNewUser()};
  eventData["IsDebug"] = int{Application::IsDebugBuild()};
  eventData["Retained"] = RetainedText(sessions);
}

}  // namespace Pelorix
