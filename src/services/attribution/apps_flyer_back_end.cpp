/*
 * Initialize keeps the listener, Start answers it, and SendEvent writes to the journal;
 * ParseCallback turns the JSON of an answer into plain texts.
 */
#include "services/attribution/apps_flyer_back_end.h"

#include "engine/core/format.h"
#include "engine/core/log.h"

namespace Pelorix {

void AppsFlyerBackEnd::Initialize(const std::string& /*developerKey*/, const std::string& appId,
                                  Ref<IConversionListener> listener) {
  _listener = std::move(listener);
  WriteLog("Initialize", appId);
}

Task<> AppsFlyerBackEnd::Start() {
  // The frame's wait keeps the listener from being called from within Start, while the caller is
  // still at work.
  co_await NextFrame();
  if (_listener) _listener->onConversionDataSuccess(R"({"source":"none"})");
}

void AppsFlyerBackEnd::SendEvent(const std::string& name, const Values& values) {
  Value members = Value::Map();
  for (const auto& [key, value] : values) members.Set(key, value);
  // A milestone without data is written with its name under "event" and an empty object under
  // "values".
  kJournal.Append(Value::Map().Set("event", name).Set("values", std::move(members)));
}

void AppsFlyerBackEnd::WriteLog(const std::string& tag, const std::string& text) {
  // Silent until SetDebugLogging(true) is called.
  if (_debugLogging) Log::Info("Attribution: {} {}", tag, LogExcerpt(text));
}

AppsFlyerBackEnd::Values AppsFlyerBackEnd::ParseCallback(const std::string& text) {
  Values values;
  try {
    const Value parsed = Value::ParseJson(text);
    // A text is taken without quotes, anything else as JSON: {"a":"x","b":2} gives a = x and b =
    // 2.
    for (const auto& [key, value] : parsed.Members())
      values[key] = value.IsText() ? value.AsText() : value.ToJson();
  } catch (const DataError& error) {
    // The error ends here, so callers need no handler of their own.
    WriteLog("ParseCallback", error.what());
  }
  return values;
}

}  // namespace Pelorix
