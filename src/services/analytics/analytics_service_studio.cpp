/*
 * Keeps the back end from starting at load, then limits user tracking and lets it go on once the
 * service is initialized; events pass through unchanged.
 */
#include "services/analytics/analytics_service_studio.h"

#include "services/analytics/analytics_back_ends.h"

namespace Pelorix {
namespace {

// The comma operator runs InitStepOne during static initialization; the constant itself is never
// read.
[[maybe_unused]] const bool kHeldBackAtLoad = (AnalyticsServiceStudio::InitStepOne(), true);

}  // namespace

void AnalyticsServiceStudio::InitStepOne() { StudioBackEnd::initializeOnStartup = false; }

bool AnalyticsServiceStudio::Initialize() {
  StudioBackEnd::limitUserTracking = true;
  // Called after the limit is set, so that the limit is in place when the back end goes on.
  StudioBackEnd::ResumeInitialization();
  return AnalyticsServiceBase::Initialize();
}

void AnalyticsServiceStudio::LogEvent(const std::string& key, const AnalyticsValues& values) {
  StudioBackEnd::CustomEvent(key, values);
}

}  // namespace Pelorix
