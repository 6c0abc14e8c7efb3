#pragma once

#include <cerrno>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

// Whole-file access. A failure throws EngineError with the path and the reason. Nothing that is written
// goes through a link or into a file that was already there, except that Append adds to its own file.
// A pipe, a device, or a file of /proc that reads like one, found where a file was looked for, throws
// NotAFile.
namespace Pelorix::Files {

// Something in a file's place that is no regular file, or one larger than the reader would take.
class NotAFile : public EngineError {
 public:
  using EngineError::EngineError;
};
class TooLarge : public NotAFile {
 public:
  using NotAFile::NotAFile;
};
// A step that failed because the disk, or the player's share of it, is full.
class NoSpace : public EngineError {
 public:
  using EngineError::EngineError;
};

// False only when there is no such file; a failure to tell throws, and a link that leads round in a loop
// throws NotAFile.
bool Exists(const std::string& path);
// 0 for a missing file, and for anything at that name that is no regular file (a link is not followed).
size_t Size(const std::string& path);
// Only a regular file, or a link to one: anything else in its place throws NotAFile, and is not waited for.
// A file of more than `largest` bytes throws TooLarge without being read.
std::string Read(const std::string& path, size_t largest = SIZE_MAX);
// Goes through a temporary file that is flushed to the disk before it takes the file's place, and then
// flushes the directory, so that a failure, a kill or a power cut leaves the old contents or the new.
void Write(const std::string& path, std::string_view bytes);
// The first half of Write: "<path>.tmp", made anew (whatever had that name is removed first) and flushed to
// the disk. Gives its path; on a failure it is removed again. Whatever had that name, a directory included,
// is the writer's own to clear.
std::string WriteTemporary(const std::string& path, std::string_view bytes);
// To a regular file of its own, made when missing. A link, a file that has other names as well (a hard
// link), or anything else in its place is the appender's own to clear: it is removed, never followed, and the
// file made anew.
void Append(const std::string& path, std::string_view bytes);
void Rename(const std::string& from, const std::string& to);
// The same, but false, with nothing moved, when `to` is already there.
bool RenameIfFree(const std::string& from, const std::string& to);
// A missing file is no error.
void Remove(const std::string& path);
// Takes the lock file `path`, made when missing, for as long as this process runs: false, with nothing
// changed, while another process holds it. The process ending, by a kill too, lets it go; a program that it
// starts does not get it. Taking it again in the same process gives true while its file is still the one
// locked, and false, for good, once it was taken away or replaced: another process may have made a file in
// its place and held it meanwhile. Anything but a regular file in its place (a link, a pipe, a directory)
// was never the lock, and is cleared first, never followed. A file that may be read but not written, as
// another user may leave it, is locked all the same; one that may not even be read throws. On a file system
// that keeps no locks the file alone stands for it. A failure throws.
bool HoldLock(const std::string& path);
// Whatever is there, a directory with all it holds included, however deep; a link is removed, never followed,
// and nothing outside is touched. A missing one is no error. A tree of more entries than one removal looks at
// (some tens of thousands) throws, with part of it gone; the next try goes on.
void RemoveAll(const std::string& path);
// Makes the files that were made, renamed or removed in the directory last through a power cut.
void SyncDirectory(const std::string& directory);
// Every file below the directory, relative to it and sorted.
std::vector<std::string> ListTree(const std::string& directory);

// For tests, a disk that fails: from now on `step` fails with `error` for every file named `name`, in
// whatever directory, and for the temporary file that a write of it goes through. Heal ends every such
// failure, and the watching.
enum class Step { Stat, Open, Read, Write, Sync, Rename, Remove };
void Break(Step step, std::string name, int error = EIO);
// For tests: `watcher` is called before each step on any file from now on (Sync also for a directory). One
// that ends the process is a kill at that step; one that throws, a step that fails so.
void Watch(std::function<void(Step step, const std::string& path)> watcher);
void Heal();

}  // namespace Pelorix::Files
