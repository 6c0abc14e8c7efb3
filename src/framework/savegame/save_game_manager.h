#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/reflect/type.h"
#include "framework/bootstrap/generic_manager.h"

namespace Pelorix {

// Why what the player does is not reaching the disk, as the screen tells it. The later ones outweigh the
// earlier.
enum class SaveTrouble {
  None,
  // The disk refused the last change, which waits and is written whole once the disk takes it.
  CannotWrite,
  DiskFull,
  // Nothing more is saved until the next start.
  Stopped,
  // Another copy of the game holds the data directory, or may have held it since this one locked it.
  AnotherCopy,
};

// Keeps one file for each data object, named by its storage key and holding the Base64 of its JSON. The owner
// changes its object in place and calls SaveGame right after; nothing is saved by itself.
//
// A change often touches several records: a purchase takes gems and gives cards. So the records saved in one
// frame reach the disk together at its end, whole or not at all: each is written beside its file and flushed,
// then a journal naming them all is put in place, and only then do they take their files' places. A start
// finds a journal only after a kill or a power cut in those renames, and finishes them before anything is
// read. A save outside a frame is written at once.
class SaveGameManager : public GenericManager<SaveGameManager> {
 public:
  // No record of the game comes near this: the largest, the league's, holds a few KiB. A file that holds more
  // is set aside as damaged without being read, and so is one that was read but would be written back
  // larger than this.
  // The game never writes a record that it would refuse to read: both ends measure a record alike, and a
  // change with a record above this is not saved at all, nor anything after it that run. The files keep the
  // last change that was saved, and the next start reads them; but where the start itself made the change,
  // every start would make it again, so the record's file is set aside and the next start begins it anew.
  static constexpr size_t kLargestRecordBytes = 16 << 20;
  // For tests: a smaller bound in place of that one, for reading and writing alike.
  static void SetLargestRecordBytes(size_t bytes);
  // The journal's name in the data directory.
  static constexpr const char* kJournal = "SaveJournal";
  // The lock that one running copy of the game holds on the data directory, from before it finishes an
  // interrupted change. A second copy on the same directory plays on and saves nothing, leaving every file
  // there to the first; the lock ends with the process that holds it.
  static constexpr const char* kLock = "SaveLock";
  // After the disk refused a change, the frames wait this long before they try it again.
  static constexpr double kSecondsBeforeTryingAgain = 1;
  // Raised whenever Trouble changes.
  static inline Event<> OnTroubleChanged;

  // None while every change reaches the disk.
  SaveTrouble Trouble() const { return _trouble; }
  // Whether some trouble stands, so that what is done now may not be kept; what makes room for the notice
  // asks.
  static bool SavesNothing();
  // Whether this copy of the game may write in the data directory: not while another copy may hold it. The
  // event journals and the other files that are only appended to ask this too.
  static bool HoldsDataDirectory();

  // Registers the data object, read from its file or else made with its defaults; it always gives one. Only a
  // missing file is a first start. A file that was read but cannot be used, or something in its place that is
  // neither a file nor a link to one (a pipe, a device, a directory), is logged and set aside, never
  // followed, as "<id>.bad" (or "<id>.2.bad" and so on up to "<id>.99.bad", beside the earlier ones; once all
  // are taken, the latest takes "<id>.100.bad" in place of whatever is there). A file that cannot be read,
  // or not be set aside, is left as it is and its record plays on from the defaults; since the other records
  // would then be saved with what that play did to them, nothing at all is saved until the next start.
  // Registering a key twice throws.
  template <class T>
  Shared<T> InitializeSaveFile(const std::string& id, bool forceResetFile = false, JsonOptions options = {}) {
    Register(id, {kCodecOf<T>, options}, forceResetFile, [] { return std::shared_ptr<void>(new T()); });
    return GetSavefile<T>(id);
  }

  // Empty for a key that nobody registered; throws when its object is no T.
  template <class T>
  Shared<T> GetSavefile(const std::string& id) const {
    return Shared<T>(std::static_pointer_cast<T>(Find(id, typeid(T))));
  }

  // Does nothing for a key that nobody registered, or after a file could not be read. In a frame, the record
  // is written with the others of that frame at its end. A failure is logged and leaves the earlier files as
  // they were; the records are written again, with the next save.
  void SaveGame(const std::string& id) const;
  // Writes what the frame saved; FrameLoop calls it at the end of every frame, where after a failure it
  // waits kSecondsBeforeTryingAgain before it tries again.
  void SaveChanges(bool atAFramesEnd = false) const;
  // Nothing is saved any more until the next start, since what is in memory may be less than what the files
  // hold.
  void StopSaving(const std::string& why, SaveTrouble trouble = SaveTrouble::Stopped) const;

  // Ends the renames of a change that a kill or a power cut interrupted, as a start does before it reads any
  // record. A journal that makes no sense is taken away, and the change that it would have named is lost
  // whole. Throws EngineError when the disk fails.
  static void FinishInterruptedChange(const std::string& directory);

  // The JSON in a save file, which may also hold it plain. These two throw EngineError.
  static std::string ReadFile(const std::string& filePath);
  static void WriteFile(const std::string& content, const std::string& filePath);

 private:
  struct SaveFile {
    const Codec& codec;
    JsonOptions options;
    std::shared_ptr<void> obj;
  };

  enum class Found { Nothing, Record, Damaged, Unreadable };

  Routine InitializeManager() override;
  void OnManagerFailed(const std::string& manager);
  void Register(const std::string& id, SaveFile file, bool forceResetFile,
                std::shared_ptr<void> (*makeDefault)());
  std::shared_ptr<void> Find(const std::string& id, const std::type_info& type) const;
  // A damaged file is set aside only when `mayMend`; else it stays as it is and counts as unreadable.
  static Found Restore(const SaveFile& file, const std::string& path, bool mayMend);
  static void SetAside(const std::string& path);
  static void DeserializeSaveFile(const SaveFile& file, const std::string& json);

  void WriteChanges(const std::set<std::string>& ids) const;
  // A trouble that stops saving for the run stays until the next start; the others go with the next change
  // that reaches the disk.
  void SetTrouble(SaveTrouble trouble) const;

  std::map<std::string, SaveFile> _saveFiles;
  std::string _saveFileDirectory;
  // A file is there that could not be read, or a record grew beyond what a start reads.
  mutable bool _readOnly = false;
  // Another copy of the game holds the data directory, it could not be locked, or its lock was taken away:
  // its files are not ours to touch.
  mutable bool _lockedOut = false;
  mutable SaveTrouble _trouble = SaveTrouble::None;
  // Saved, and not yet on the disk.
  mutable std::set<std::string> _unwritten;
  // Those of them that a manager saved in its initialisation: they hold the start's own change.
  mutable std::set<std::string> _changedByTheStart;
  // A journal stayed behind: a change was written, and not all of its records took their places.
  mutable bool _interrupted = false;
  // In real seconds: when a change that the disk refused may be tried again.
  mutable double _nextTry = 0;
};

}  // namespace Pelorix
