#include "framework/savegame/save_game_manager.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <new>

#include "engine/core/format.h"
#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/files.h"
#include "engine/scene/frame_loop.h"
#include "framework/savegame/encoding.h"

namespace Pelorix {
namespace {

constexpr std::string_view kJournalEnd = "end";
// Far more than the names of every record.
constexpr size_t kLargestJournalBytes = 64 << 10;
size_t largestRecordBytes = SaveGameManager::kLargestRecordBytes;
// A record of the game holds a few hundred values, a bag of 100,000 fish some 300,000. Each costs memory far
// beyond its few bytes of text: a file within the bound that held millions would need gigabytes to read.
constexpr size_t kMostRecordValues = 1'000'000;

// A record that has grown beyond what a start reads.
class TooLargeToRead : public EngineError {
 public:
  TooLargeToRead(std::string record, const std::string& what)
      : EngineError(what), record(std::move(record)) {}
  // The record's storage key.
  std::string record;
};

// What a record takes in its file, Base64 and all, or a little more; found without making its JSON, which for
// a large record would take many times the memory of its text. Saving and reading alike hold a record to the
// bound by this one measure, so that a start reads whatever the game wrote.
size_t BytesOnDiskAtMost(const Value& record) { return (record.JsonLengthAtMost() + 2) / 3 * 4; }

// A storage key, which cannot lead out of the data directory.
bool IsRecordName(std::string_view name) {
  if (name == SaveGameManager::kLock || name == SaveGameManager::kJournal) return false;
  return !name.empty() && name.front() != '.' && std::ranges::all_of(name, [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
  });
}

const FrameSystem kSaveChanges(FramePhase::End, [] {
  if (SaveGameManager::Instance()) SaveGameManager::Instance()->SaveChanges(true);
});

}  // namespace

REGISTER_TYPE(SaveGameManager);

void SaveGameManager::SetLargestRecordBytes(size_t bytes) { largestRecordBytes = bytes; }

Routine SaveGameManager::InitializeManager() {
  _saveFileDirectory = Application::DataDirectory() + "/";
  Listen(OnInitializationFailed, &SaveGameManager::OnManagerFailed);
  // Before anything in the directory is touched: a journal or a temporary there may be another copy's,
  // in the middle of its change.
  try {
    _lockedOut = !Files::HoldLock(_saveFileDirectory + kLock);
    if (_lockedOut)
      StopSaving(fmt::format("another copy of the game is using {}", _saveFileDirectory),
                 SaveTrouble::AnotherCopy);
  } catch (const std::exception& error) {
    _lockedOut = true;
    StopSaving(fmt::format("the data directory could not be locked: {}", error.what()));
  }
  try {
    if (!_lockedOut) FinishInterruptedChange(_saveFileDirectory);
  } catch (const std::exception& error) {
    StopSaving(fmt::format("the last change could not be finished: {}", error.what()));
  }
  EndInitialization();
  co_return;
}

void SaveGameManager::FinishInterruptedChange(const std::string& directory) {
  const std::string folder = directory.ends_with('/') ? directory : directory + "/";
  const std::string journal = folder + kJournal;
  // Whatever is in its place, a link that leads nowhere or round in a loop included.
  std::error_code lookedFor;
  if (!std::filesystem::exists(std::filesystem::symlink_status(journal, lookedFor))) return;
  std::vector<std::string> names;
  try {
    // The game never makes a link, nor anything else but a file, in its place.
    if (!std::filesystem::is_symlink(journal))
      names = Split(Files::Read(journal, kLargestJournalBytes), '\n');
  } catch (const Files::NotAFile&) {
  }
  if (!names.empty() && names.back().empty()) names.pop_back();
  const bool whole = !names.empty() && names.back() == kJournalEnd;
  if (whole) names.pop_back();
  if (!whole || names.empty() || !std::ranges::all_of(names, IsRecordName)) {
    Log::Error("The save journal {} makes no sense and is taken away", journal);
  } else {
    for (const std::string& name : names) {
      const std::string temporary = folder + name + ".tmp";
      struct stat status{};
      // Those that are missing took their places already. Anything but a file of its own was never written
      // by the game: it is cleared, and that record stays as it is.
      if (lstat(temporary.c_str(), &status) != 0) continue;
      if (!S_ISREG(status.st_mode)) {
        Files::RemoveAll(temporary);
        continue;
      }
      // A directory in the record's place would refuse the rename at every start; the game never made it.
      const std::string record = folder + name;
      if (lstat(record.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) SetAside(record);
      Files::Rename(temporary, record);
    }
    Files::SyncDirectory(folder);
  }
  // Whatever is in its place, a directory included.
  Files::RemoveAll(journal);
  Files::SyncDirectory(folder);
}

void SaveGameManager::OnManagerFailed(const std::string& manager) {
  StopSaving(fmt::format("{} could not initialise", manager));
}

void SaveGameManager::StopSaving(const std::string& why, SaveTrouble trouble) const {
  if (!std::exchange(_readOnly, true)) Log::Error("Nothing is saved until the next start: {}", why);
  _unwritten.clear();
  _changedByTheStart.clear();
  SetTrouble(trouble);
}

void SaveGameManager::SetTrouble(SaveTrouble trouble) const {
  if (_trouble >= SaveTrouble::Stopped && trouble < _trouble) return;
  if (std::exchange(_trouble, trouble) != trouble) OnTroubleChanged.Raise();
}

bool SaveGameManager::SavesNothing() { return Instance() && Instance()->_trouble != SaveTrouble::None; }

bool SaveGameManager::HoldsDataDirectory() { return !Instance() || !Instance()->_lockedOut; }

void SaveGameManager::Register(const std::string& id, SaveFile file, bool forceResetFile,
                               std::shared_ptr<void> (*makeDefault)()) {
  if (_saveFiles.contains(id)) throw EngineError(fmt::format("the save file {} is already registered", id));
  file.obj = makeDefault();
  const Found found = forceResetFile ? Found::Nothing : Restore(file, _saveFileDirectory + id, !_lockedOut);
  // A failed read may have filled a part of it.
  if (found != Found::Record) file.obj = makeDefault();
  if (found == Found::Unreadable) {
    _readOnly = true;
    _unwritten.clear();
    _changedByTheStart.clear();
    SetTrouble(SaveTrouble::Stopped);
  }
  _saveFiles.emplace(id, std::move(file));
  if (found == Found::Nothing || found == Found::Damaged) SaveGame(id);
}

SaveGameManager::Found SaveGameManager::Restore(const SaveFile& file, const std::string& path, bool mayMend) {
  std::string json;
  bool damaged = false;
  try {
    if (!Files::Exists(path)) return Found::Nothing;
    json = ReadFile(path);
  } catch (const Files::TooLarge& error) {
    Log::Error("The save file {} is far larger than any record and starts anew: {}", path, error.what());
    damaged = true;
  } catch (const Files::NotAFile& error) {
    // A pipe, a device, a directory or a link to one: never a save that the game wrote.
    Log::Error("The save file {} is no file of the game's and is set aside: {}", path, error.what());
    damaged = true;
  } catch (const std::exception& error) {
    // Running out of memory included: the file may well be sound.
    Log::Error("The save file {} cannot be read, so nothing is saved until the next start: {}", path,
               error.what());
    return Found::Unreadable;
  }
  if (!damaged) {
    try {
      DeserializeSaveFile(file, json);
      return Found::Record;
    } catch (const std::bad_alloc& error) {
      Log::Error("The save file {} cannot be read, so nothing is saved until the next start: {}", path,
                 error.what());
      return Found::Unreadable;
    } catch (const std::exception& error) {
      Log::Error("The save file {} cannot be used and starts anew: {}", path, error.what());
    }
  }
  if (!mayMend) {
    Log::Error("The save file {} is left as it is for the copy of the game that holds the directory", path);
    return Found::Unreadable;
  }
  try {
    SetAside(path);
    return Found::Damaged;
  } catch (const EngineError& error) {
    Log::Error("The save file {} stays as it is, and nothing is saved until the next start: {}", path,
               error.what());
    return Found::Unreadable;
  }
}

void SaveGameManager::SetAside(const std::string& path) {
  constexpr int kMostCopies = 100;
  const auto copy = [&](int place) {
    return place == 1 ? path + ".bad" : fmt::format("{}.{}.bad", path, place);
  };
  for (int place = 1; place < kMostCopies; ++place) {
    if (Files::RenameIfFree(path, copy(place))) return;
  }
  // Every earlier copy stays; the latest damage takes the last place, whatever is there (a link is removed,
  // never followed), so that the record's name is free again and saving goes on.
  const std::string last = copy(kMostCopies);
  Log::Warning("{} damaged copies of {} are kept already; the latest replaces {}", kMostCopies - 1, path,
               last);
  Files::RemoveAll(last);
  if (!Files::RenameIfFree(path, last))
    throw EngineError(fmt::format("something took the place of {} as it was cleared", last));
}

void SaveGameManager::DeserializeSaveFile(const SaveFile& file, const std::string& json) {
  const Value record = Value::ParseJson(json, kMostRecordValues);
  if (!record.IsMap()) throw DataError("it holds no record");
  file.codec.read(file.obj.get(), record, {.json = file.options, .leaveOutUnknownKeys = true});
  // Written back it may come out larger than it was read: Base64 for plain JSON, the defaults of the members
  // that it left out, escapes. Then no change to it could be saved again.
  const size_t written = BytesOnDiskAtMost(file.codec.write(file.obj.get(), file.options));
  if (written > largestRecordBytes)
    throw DataError(fmt::format("saved back it would take {} bytes, more than a start reads ({})", written,
                                largestRecordBytes));
}

std::shared_ptr<void> SaveGameManager::Find(const std::string& id, const std::type_info& type) const {
  const auto found = _saveFiles.find(id);
  if (found == _saveFiles.end()) return nullptr;
  if (found->second.codec.type != type) throw EngineError(fmt::format("{} holds no {}", id, TypeName(type)));
  return found->second.obj;
}

void SaveGameManager::SaveGame(const std::string& id) const {
  if (!_saveFiles.contains(id) || _readOnly) return;
  _unwritten.insert(id);
  if (ManagerBase::SomeAreInitializing()) _changedByTheStart.insert(id);
  if (!FrameLoop::InFrame()) SaveChanges();
}

void SaveGameManager::SaveChanges(bool atAFramesEnd) const {
  if (_unwritten.empty() || _readOnly) return;
  // A disk that failed is tried again after a pause, not at every frame's end.
  if (atAFramesEnd && Clock::RealSeconds() < _nextTry) return;
  try {
    // Should the lock's file have been taken away, another copy may have started on the directory since, and
    // the files hold what it saved; or the directory was emptied, and the game begins there anew.
    if (!Files::HoldLock(_saveFileDirectory + kLock)) {
      _lockedOut = true;
      // Whatever took it away, no copy of the game need be open: the screen says only that nothing is kept.
      StopSaving(fmt::format("the lock on {} was taken away, so another copy of the game may have used it",
                             _saveFileDirectory));
      return;
    }
    WriteChanges(_unwritten);
    _unwritten.clear();
    _changedByTheStart.clear();
    SetTrouble(SaveTrouble::None);
  } catch (const std::exception& error) {
    _nextTry = Clock::RealSeconds() + kSecondsBeforeTryingAgain;
    std::vector<std::string> ids(_unwritten.begin(), _unwritten.end());
    Log::Error("The change to {} was not saved: {}", Join(ids, " and "), error.what());
    // Every later change would go with it, and fail the same way after the cost of writing it. The files
    // keep the last change that a start reads, within the bound since it was measured as it was written, and
    // the next start saves again from there. Only a change that the start itself made would meet the same
    // refusal at every later start, from that same file: then it is set aside, and the next start begins
    // the record anew.
    if (const auto* tooLarge = dynamic_cast<const TooLargeToRead*>(&error)) {
      const bool theStartsOwn = _changedByTheStart.contains(tooLarge->record);
      StopSaving(error.what());
      if (theStartsOwn) {
        try {
          const std::string path = _saveFileDirectory + tooLarge->record;
          if (Files::Exists(path)) {
            Log::Error("The save file {} is set aside: every start would change it beyond what a start reads",
                       path);
            SetAside(path);
          }
        } catch (const std::exception& setAside) {
          Log::Error("{} could not be set aside: {}", tooLarge->record, setAside.what());
        }
      }
    } else
      SetTrouble(dynamic_cast<const Files::NoSpace*>(&error) ? SaveTrouble::DiskFull
                                                             : SaveTrouble::CannotWrite);
  }
}

void SaveGameManager::WriteChanges(const std::set<std::string>& ids) const {
  const std::string& directory = _saveFileDirectory;
  // That change is on the disk, as good as whole; its renames come first, before any of its records is
  // written again.
  if (_interrupted) {
    FinishInterruptedChange(directory);
    _interrupted = false;
  }
  std::vector<std::string> temporaries;
  try {
    for (const std::string& id : ids) {
      const SaveFile& file = _saveFiles.at(id);
      const Value record = file.codec.write(file.obj.get(), file.options);
      // A start would set it aside as damaged; the files keep the last change that it can read, and this
      // one is not saved, whole. Measured as a start measures it, so that a start reads whatever is written.
      const size_t most = BytesOnDiskAtMost(record);
      if (most > largestRecordBytes)
        throw TooLargeToRead(id, fmt::format("{} would take {} bytes, more than a start reads ({})", id, most,
                                             largestRecordBytes));
      temporaries.push_back(Files::WriteTemporary(directory + id, Encoding::Base64Encode(record.ToJson())));
    }
    if (ids.size() == 1) {
      Files::Rename(temporaries.front(), directory + *ids.begin());
      Files::SyncDirectory(directory);
      return;
    }
    // Once this is in place the change is made: a start finishes it. Should it fail half-way, it may still be
    // there, and is seen to before anything is written again.
    _interrupted = true;
    Files::Write(directory + kJournal,
                 Join(std::vector(ids.begin(), ids.end()), "\n") + "\n" + std::string(kJournalEnd) + "\n");
  } catch (...) {
    for (const std::string& temporary : temporaries) std::remove(temporary.c_str());
    throw;
  }
  auto temporary = temporaries.begin();
  for (const std::string& id : ids) Files::Rename(*temporary++, directory + id);
  Files::SyncDirectory(directory);
  // Before any record is written again, so that no later start takes the next change's files for this one's.
  // The change is made already: should the journal stay, the next save takes it away before it writes.
  try {
    Files::Remove(directory + kJournal);
    Files::SyncDirectory(directory);
  } catch (const EngineError& error) {
    Log::Error("The change to {} is saved, but its journal stays until the next save: {}",
               Join(std::vector(ids.begin(), ids.end()), " and "), error.what());
    return;
  }
  _interrupted = false;
}

std::string SaveGameManager::ReadFile(const std::string& filePath) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::string text = Files::Read(filePath, largestRecordBytes);
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  return Encoding::TryDecodeBase64(text).value_or(text);
}

void SaveGameManager::WriteFile(const std::string& content, const std::string& filePath) {
  Files::Write(filePath, Encoding::Base64Encode(content));
}

}  // namespace Pelorix
