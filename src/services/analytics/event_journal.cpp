#include "services/analytics/event_journal.h"

#include "engine/core/format.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "framework/privacy/privacy_manager.h"
#include "framework/savegame/save_game_manager.h"

namespace Pelorix {

std::string EventJournal::Path() const { return Application::DataDirectory() + "/" + _file; }

void EventJournal::Append(const Value& record) const {
  if (!PrivacyManager::IsInitialized() || !PrivacyManager::Instance()->TOSAgreed()) return;
  // Its file is the other copy's, which holds the data directory.
  if (!SaveGameManager::HoldsDataDirectory()) return;
  const std::string line = record.ToJson() + "\n";
  try {
    if (Files::Size(Path()) + line.size() > kLargestFileBytes) {
      // The name is the game's own: whatever is there, a directory included, makes way, and no link is
      // followed.
      Files::RemoveAll(Path() + ".old");
      Files::Rename(Path(), Path() + ".old");
    }
    Files::Append(Path(), line);
  } catch (const EngineError& error) {
    Log::Error("An event was lost: {}", error.what());
  }
}

std::vector<Value> EventJournal::Read() const {
  std::vector<Value> records;
  for (const std::string& line : Split(Files::Exists(Path()) ? Files::Read(Path()) : "", '\n')) {
    if (!line.empty()) records.push_back(Value::ParseJson(line));
  }
  return records;
}

}  // namespace Pelorix
