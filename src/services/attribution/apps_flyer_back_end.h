#pragma once

#include <string>

#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"
#include "engine/scene/task.h"
#include "services/analytics/event_journal.h"

namespace Pelorix {

// Hears where an install, or an opening of the game, came from. The two successes carry a JSON object.
class IConversionListener {
 public:
  virtual ~IConversionListener() = default;

  virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
  virtual void onConversionDataFail(const std::string& error) = 0;
  virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
  virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

// The outside attribution service, as far as the game uses it. It is not connected: it keeps a journal of
// {"event", "values"} lines, and calls every install unattributed.
class AppsFlyerBackEnd {
 public:
  using Values = OrderedMap<std::string, std::string>;

  static inline const EventJournal kJournal{"attribution.jsonl"};

  static void SetDebugLogging(bool on) { _debugLogging = on; }
  // The key is a secret: it is neither logged nor stored. The listener may be empty.
  static void Initialize(const std::string& developerKey, const std::string& appId,
                         Ref<IConversionListener> listener);
  // The listener gets the conversion data in a later frame.
  static Task<> Start();
  static void SendEvent(const std::string& name, const Values& values);
  static void WriteLog(const std::string& tag, const std::string& text);
  // Empty for a text that is no JSON object.
  static Values ParseCallback(const std::string& text);

 private:
  static inline bool _debugLogging = false;
  static inline Ref<IConversionListener> _listener;
};

}  // namespace Pelorix
