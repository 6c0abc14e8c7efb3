/*
 * Appends lines to text files in the data directory, as long as
 * SaveGameManager::HoldsDataDirectory allows it. ReportBrokenAsync reads the notes file at its
 * first report and keeps the lines and the size in a static, so that later reports are compared in
 * memory before they go through WriteToFile. Size and set change only after the append has
 * returned, so a line whose append failed can be tried again.
 */
#include "framework/savegame/static_write.h"

#include <set>

#include "engine/core/format.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "framework/savegame/save_game_manager.h"

namespace Pelorix::StaticWrite {
namespace {

constexpr const char* kAsyncFile = "Async.txt";
// Far more than all the distinct lines that the game writes.
constexpr size_t kLargestAsyncFileBytes = 64 << 10;

// What "Async.txt" holds, read once in a run.
struct AsyncNotes {
  bool read = false;
  size_t bytes = 0;
  std::set<std::string> lines;
};

}  // namespace

void WriteToFile(const std::string& txt, const std::string& file) {
  if (!SaveGameManager::HoldsDataDirectory()) return;
  Files::Append(Application::DataDirectory() + "/" + file, txt + "\n");
}

void ReportBrokenAsync(const std::string& what) {
  static AsyncNotes notes;
  const std::string line = "Broken Async - " + what;
  try {
    if (!SaveGameManager::HoldsDataDirectory()) return;
    if (!notes.read) {
      const std::string path = Application::DataDirectory() + "/" + kAsyncFile;
      notes.bytes = Files::Size(path);
      // A file over the limit is left unread: its size alone makes the test below turn each line
      // away.
      if (notes.bytes > 0 && notes.bytes <= kLargestAsyncFileBytes) {
        for (const std::string& noted : Split(Files::Read(path), '\n')) notes.lines.insert(noted);
      }
      notes.read = true;
    }
    // The 1 is the line break that WriteToFile adds. With 65,500 bytes noted, a line of 35 still
    // fits and one of 36 does not.
    if (notes.lines.contains(line) || notes.bytes + line.size() + 1 > kLargestAsyncFileBytes) return;
    WriteToFile(line, kAsyncFile);
    notes.bytes += line.size() + 1;
    notes.lines.insert(line);
  } catch (const EngineError& error) {
    Log::Error("A line for {} was lost: {}", kAsyncFile, error.what());
  }
}

}  // namespace Pelorix::StaticWrite
