/*
 * Forwards properties and filtered events to FirebaseBackEnd, and leaves the start-up to
 * FirebaseManager.
 */
#include "services/analytics/firebase_analytics_service.h"

#include "services/analytics/analytics_back_ends.h"
#include "services/analytics/firebase_manager.h"

namespace Pelorix {

// Starts nothing and does not wait: it gives false if it is called before FirebaseManager is
// ready.
bool FirebaseAnalyticsService::Initialize() { return FirebaseManager::IsInitialized(); }

void FirebaseAnalyticsService::SetProperty(const std::string& name, const std::string& value) {
  FirebaseBackEnd::SetUserProperty(name, value);
}

void FirebaseAnalyticsService::LogEvent(const std::string& key, const AnalyticsValues& values) {
  AnalyticsValues parameters;
  for (const auto& [name, value] : values) {
    // With score = 5 (an int) and won = true, only score goes on.
    if (value.Is<int>() || value.Is<float>() || value.Is<std::string>()) parameters[name] = value;
  }
  // The event is sent even when no parameter is left.
  FirebaseBackEnd::LogEvent(key, parameters);
}

}  // namespace Pelorix
