#include "services/analytics/analytics_back_ends.h"

#include "engine/core/format.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/platform/random.h"
#include "framework/savegame/save_game_manager.h"

namespace Pelorix {
namespace {

Value EventRecord(const std::string& name, const AnalyticsValues& values) {
  Value members = Value::Map();
  for (const auto& [key, value] : values) members.Set(key, value.ToValue());
  return Value::Map().Set("event", name).Set("values", std::move(members));
}

}  // namespace

void StudioBackEnd::CustomEvent(const std::string& name, const AnalyticsValues& values) {
  if (initializeOnStartup || _resumed) kJournal.Append(EventRecord(name, values));
}

Task<std::string> FirebaseBackEnd::RequestAppInstanceId() {
  constexpr size_t kIdLength = 32;
  co_await NextFrame();
  const std::string path = Application::DataDirectory() + "/app-instance-id";
  std::string id;
  try {
    if (Files::Exists(path)) id = Files::Read(path, kIdLength);
  } catch (const Files::TooLarge&) {
    // No id of ours, and not read whole: it is made anew as one of any other length is.
  }
  if (id.size() != kIdLength) {
    id = ReplaceAll(Random::Guid(), "-", "");
    // While another copy holds the directory, this run's id is its own and is kept nowhere.
    if (SaveGameManager::HoldsDataDirectory()) Files::Write(path, id);
  }
  co_return id;
}

void FirebaseBackEnd::LogEvent(const std::string& name, const AnalyticsValues& parameters) {
  if (_collecting) kJournal.Append(EventRecord(name, parameters));
}

void FirebaseBackEnd::SetUserProperty(const std::string& name, const std::string& value) {
  if (_collecting) kJournal.Append(Value::Map().Set("property", name).Set("value", value));
}

}  // namespace Pelorix
