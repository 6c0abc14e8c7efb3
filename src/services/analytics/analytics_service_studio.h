#pragma once

#include "services/analytics/analytics_service_base.h"

namespace Pelorix {

// Sends every event, with all of its values, to the studio's own back end.
class AnalyticsServiceStudio : public AnalyticsServiceBase {
 public:
  AnalyticsServiceStudio() : AnalyticsServiceBase("Studio") {}

  // Runs as the program loads, so that the back end does not start by itself.
  static void InitStepOne();

  bool Initialize() override;
  void LogEvent(const std::string& key, const AnalyticsValues& values) override;
};

}  // namespace Pelorix
