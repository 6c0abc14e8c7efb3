/*
 * Reports ready on the first call, and sends tutorial steps through the virtual LogEvent, so
 * overrides receive them.
 */
#include "services/analytics/analytics_service_base.h"

namespace Pelorix {

bool AnalyticsServiceBase::Initialize() {
  _initialized = true;
  InitializationComplete.Raise();
  return true;
}

void AnalyticsServiceBase::LogEventTutorial(const std::string& tutorialPart) {
  LogEvent("Tutorial", {{"Part", tutorialPart}});
}

}  // namespace Pelorix
