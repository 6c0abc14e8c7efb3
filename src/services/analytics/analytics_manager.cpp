/*
 * Builds the list of analytics back ends, brings them up one after another and passes events,
 * properties and tutorial steps on to those the caller's filter lets through. The list is filled
 * before the first wait and stays as it is afterwards. OnInitializationComplete is raised once the
 * last service has reported ready, just before the manager itself counts as initialised.
 */
#include "services/analytics/analytics_manager.h"

#include "engine/engine.h"
#include "services/analytics/analytics_service_studio.h"
#include "services/analytics/firebase_analytics_service.h"

namespace Pelorix {

REGISTER_TYPE(AnalyticsManager);

Routine AnalyticsManager::InitializeManager() {
  InitializeServices();
  co_await NextFrame();
  // Services start strictly in list order: one that keeps returning false holds back those after
  // it, and the end of initialisation too.
  for (const auto& service : _analyticsServices) co_await Until([&] { return service->Initialize(); });
  OnInitializationComplete.Raise();
  EndInitialization();
}

void AnalyticsManager::InitializeServices() {
  _analyticsServices = {MakeShared<AnalyticsServiceStudio>(), MakeShared<FirebaseAnalyticsService>()};
}

std::vector<Shared<IAnalyticsService>> AnalyticsManager::AnalyticsServices(
    const ServiceFilter& filter) const {
  // A copy of the list, so that the filter below removes entries from it and not from the member.
  auto services = _analyticsServices;
  // An absent filter keeps all services, but one that is present and empty matches none.
  if (filter)
    std::erase_if(services,
                  [&](const auto& service) { return std::ranges::count(*filter, service->Provider()) == 0; });
  return services;
}

void AnalyticsManager::LogEvent(const std::string& key, const AnalyticsValues& values,
                                const ServiceFilter& limitToServices) {
  for (const auto& service : AnalyticsServices(limitToServices)) service->LogEvent(key, values);
}

void AnalyticsManager::SetProperty(const std::string& name, const std::string& value,
                                   const ServiceFilter& limitToServices) {
  for (const auto& service : AnalyticsServices(limitToServices)) service->SetProperty(name, value);
}

void AnalyticsManager::LogTutorialEvent(const std::string& tutorialPart,
                                        const ServiceFilter& limitToServices) {
  for (const auto& service : AnalyticsServices(limitToServices)) service->LogEventTutorial(tutorialPart);
}

std::string AnalyticsManager::DebugEventToString(const std::string& key, const AnalyticsValues& values) {
  std::string text = fmt::format("Event, key: {}, values: ", key);
  for (const auto& [name, value] : values) text += fmt::format("\n{} = {}", name, value.ToText());
  return text;
}

}  // namespace Pelorix
