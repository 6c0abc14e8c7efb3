#pragma once

#include <string>

#include "engine/core/event.h"
#include "services/analytics/analytics_values.h"

namespace Pelorix {

// The adapter to one analytics back end.
class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;

  virtual const std::string& Provider() const = 0;
  // True when the back end is ready; until then it is asked again in every frame.
  virtual bool Initialize() = 0;
  virtual void SetScreen(const std::string& screenName, const std::string& className) = 0;
  virtual void SetProperty(const std::string& name, const std::string& value) = 0;
  virtual void LogEvent(const std::string& key, const AnalyticsValues& values) = 0;
  virtual void LogEventTutorial(const std::string& tutorialPart) = 0;

  Event<> InitializationComplete;
};

// A service that is ready at once and sends nothing.
class AnalyticsServiceBase : public IAnalyticsService {
 public:
  explicit AnalyticsServiceBase(std::string provider = "Debug") : _provider(std::move(provider)) {}

  const std::string& Provider() const override { return _provider; }
  bool Initialized() const { return _initialized; }

  bool Initialize() override;
  void SetScreen(const std::string&, const std::string&) override {}
  void SetProperty(const std::string&, const std::string&) override {}
  void LogEvent(const std::string&, const AnalyticsValues&) override {}
  void LogEventTutorial(const std::string& tutorialPart) override;

  std::string GameId = "None";

 private:
  std::string _provider;
  bool _initialized = false;
};

}  // namespace Pelorix
