#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "framework/bootstrap/generic_manager.h"
#include "services/analytics/analytics_values.h"

namespace Pelorix {

class IAnalyticsService;

// The one way in which the game reports analytics: hands each event and property to every service in turn.
class AnalyticsManager : public GenericManager<AnalyticsManager> {
 public:
  // The providers to send to; all of them when absent.
  using ServiceFilter = std::optional<std::vector<std::string>>;

  static inline Event<> OnInitializationComplete;

  static std::string DebugEventToString(const std::string& key, const AnalyticsValues& values);

  void LogEvent(const std::string& key, const AnalyticsValues& values,
                const ServiceFilter& limitToServices = {});
  void SetProperty(const std::string& name, const std::string& value,
                   const ServiceFilter& limitToServices = {});
  void LogTutorialEvent(const std::string& tutorialPart, const ServiceFilter& limitToServices = {});

 private:
  Routine InitializeManager() override;
  virtual void InitializeServices();
  std::vector<Shared<IAnalyticsService>> AnalyticsServices(const ServiceFilter& filter) const;

  std::vector<Shared<IAnalyticsService>> _analyticsServices;
};

}  // namespace Pelorix
