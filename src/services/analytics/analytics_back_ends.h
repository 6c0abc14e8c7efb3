#pragma once

#include <string>

#include "engine/scene/task.h"
#include "services/analytics/analytics_values.h"
#include "services/analytics/event_journal.h"

// The two outside analytics services, as far as the game uses them. Neither is connected: each keeps a
// journal of
// {"event", "values"} and {"property", "value"} lines.
namespace Pelorix {

class StudioBackEnd {
 public:
  static inline const EventJournal kJournal{"analytics-studio.jsonl"};

  static inline bool initializeOnStartup = true;
  static inline bool limitUserTracking = false;

  static void ResumeInitialization() { _resumed = true; }
  static void CustomEvent(const std::string& name, const AnalyticsValues& values);

 private:
  static inline bool _resumed = false;
};

class FirebaseBackEnd {
 public:
  static inline const EventJournal kJournal{"analytics-firebase.jsonl"};
  static constexpr const char* kScreenNameParameter = "screen_name";
  static constexpr const char* kScreenClassParameter = "screen_class";

  static void SetCollectionEnabled(bool enabled) { _collecting = enabled; }
  // The same on every launch. It fails when it cannot be kept in the data directory.
  static Task<std::string> RequestAppInstanceId();
  static void LogEvent(const std::string& name, const AnalyticsValues& parameters);
  static void SetUserProperty(const std::string& name, const std::string& value);

 private:
  static inline bool _collecting = false;
};

}  // namespace Pelorix
