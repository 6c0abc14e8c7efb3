#pragma once

#include "services/analytics/analytics_service_base.h"

namespace Pelorix {

// Carries 32-bit integers, floats and texts; a value of any other kind is silently left out of its event.
class FirebaseAnalyticsService : public AnalyticsServiceBase {
 public:
  FirebaseAnalyticsService() : AnalyticsServiceBase("Firebase") {}

  bool Initialize() override;
  void SetProperty(const std::string& name, const std::string& value) override;
  void LogEvent(const std::string& key, const AnalyticsValues& values) override;
};

}  // namespace Pelorix
