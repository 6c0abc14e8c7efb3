#include "engine/platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <utility>

#include "engine/core/log.h"

namespace Pelorix::Files {
namespace {

struct Breakage {
  Step step;
  std::string name;
  int error;
};

std::vector<Breakage>& Breakages() {
  static std::vector<Breakage> breakages;
  return breakages;
}

std::function<void(Step, const std::string&)>& Watcher() {
  static std::function<void(Step, const std::string&)> watcher;
  return watcher;
}

[[noreturn]] void Fail(const char* verb, const std::string& path, int error = errno) {
  if (error == ENOSPC || error == EDQUOT)
    throw NoSpace(fmt::format("could not {} {}: {}", verb, path, std::strerror(error)));
  throw EngineError(fmt::format("could not {} {}: {}", verb, path, std::strerror(error)));
}

// Fails as the disk would, when a test has broken this step for this file.
void Check(Step step, const char* verb, const std::string& path) {
  if (Watcher()) Watcher()(step, path);
  if (Breakages().empty()) return;
  const std::string name = std::filesystem::path(path).filename();
  for (const Breakage& breakage : Breakages()) {
    if (breakage.step == step && (name == breakage.name || name == breakage.name + ".tmp"))
      Fail(verb, path, breakage.error);
  }
}

struct Descriptor {
  explicit Descriptor(int value) : value(value) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (value >= 0) close(value);
  }
  int value;
};

void PutAll(const Descriptor& file, const std::string& path, std::string_view bytes) {
  Check(Step::Write, "write", path);
  while (!bytes.empty()) {
    const ssize_t written = write(file.value, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) Fail("write", path);
    bytes.remove_prefix(static_cast<size_t>(written));
  }
}

void Sync(const Descriptor& file, const std::string& path) {
  Check(Step::Sync, "write", path);
  if (fsync(file.value) != 0) Fail("write", path);
}

// A pipe or a device in a file's place would hold a read up for ever, or never let it end.
void RequireRegularFile(const struct stat& status, const std::string& path) {
  if (!S_ISREG(status.st_mode))
    throw NotAFile(fmt::format("could not read {}: it is not a regular file", path));
}

}  // namespace

bool Exists(const std::string& path) {
  Check(Step::Stat, "look for", path);
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (status.type() == std::filesystem::file_type::not_found && error == std::errc::no_such_file_or_directory)
    return false;
  // A link that leads round in a loop is no file, and never will be.
  if (error == std::errc::too_many_symbolic_link_levels)
    throw NotAFile(fmt::format("could not look for {}: it is a link that leads round in a loop", path));
  if (error) Fail("look for", path, error.value());
  return true;
}

size_t Size(const std::string& path) {
  Check(Step::Stat, "measure", path);
  struct stat status{};
  if (lstat(path.c_str(), &status) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return 0;
    Fail("measure", path);
  }
  return S_ISREG(status.st_mode) ? static_cast<size_t>(status.st_size) : 0;
}

std::string Read(const std::string& path, size_t largest) {
  Check(Step::Open, "read", path);
  struct stat status{};
  if (stat(path.c_str(), &status) != 0) Fail("read", path);
  RequireRegularFile(status, path);
  // Without waiting, and looked at again once open, in case something else took the file's place meanwhile.
  const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.value < 0) Fail("read", path);
  if (fstat(file.value, &status) != 0) Fail("read", path);
  RequireRegularFile(status, path);
  const auto tooLarge = [&] {
    throw TooLarge(fmt::format("could not read {}: it holds more than {} bytes", path, largest));
  };
  if (static_cast<uintmax_t>(status.st_size) > largest) tooLarge();
  Check(Step::Read, "read", path);
  std::string bytes;
  std::array<char, 16384> block;
  for (;;) {
    const ssize_t got = read(file.value, block.data(), block.size());
    if (got < 0 && errno == EINTR) continue;
    // A regular file never has to be waited for: this only looks like one, as some in /proc do.
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
      throw NotAFile(fmt::format("could not read {}: it is not a regular file", path));
    if (got < 0) Fail("read", path);
    if (got == 0) return bytes;
    // It may have grown since it was measured.
    if (bytes.size() + static_cast<size_t>(got) > largest) tooLarge();
    bytes.append(block.data(), static_cast<size_t>(got));
  }
}

std::string WriteTemporary(const std::string& path, std::string_view bytes) {
  const std::string temporary = path + ".tmp";
  // Whatever is there already, a link or a directory planted there included, is only ever taken away.
  RemoveAll(temporary);
  Check(Step::Open, "write", temporary);
  const Descriptor file(
      open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR));
  if (file.value < 0) Fail("write", temporary);
  try {
    PutAll(file, temporary, bytes);
    Sync(file, temporary);
  } catch (const EngineError&) {
    unlink(temporary.c_str());
    throw;
  }
  return temporary;
}

void Write(const std::string& path, std::string_view bytes) {
  const std::string temporary = WriteTemporary(path, bytes);
  try {
    Rename(temporary, path);
  } catch (const EngineError&) {
    unlink(temporary.c_str());
    throw;
  }
  SyncDirectory(std::filesystem::path(path).parent_path());
}

void Append(const std::string& path, std::string_view bytes) {
  for (int attempt = 0;; ++attempt) {
    Check(Step::Open, "write", path);
    const int opened = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                            S_IRUSR | S_IWUSR);
    // A link, a directory, or a pipe that nobody reads.
    if (opened < 0 && errno != ELOOP && errno != EISDIR && errno != ENXIO) Fail("write", path);
    const Descriptor file(opened);
    struct stat status{};
    if (file.value >= 0 && fstat(file.value, &status) != 0) Fail("write", path);
    // Anything but a regular file of its own was never the game's, and is cleared (a link, never what it
    // leads to) so that the file is made anew. A hard link would carry the lines into a file of another name,
    // maybe outside, maybe a save.
    if (file.value < 0 || !S_ISREG(status.st_mode) || status.st_nlink > 1) {
      if (attempt > 0)
        throw EngineError(fmt::format("could not write {}: something else keeps taking its place", path));
      Log::Warning("{} was no file of the game's own, and is made anew", path);
      RemoveAll(path);
      continue;
    }
    // What a full disk or a size limit let through of it is taken back, so that the file holds whole lines
    // only and the next line does not run on from half of this one.
    try {
      PutAll(file, path, bytes);
    } catch (const std::exception&) {
      if (ftruncate(file.value, status.st_size) != 0) Log::Warning("{} keeps a line cut short", path);
      throw;
    }
    return;
  }
}

void Rename(const std::string& from, const std::string& to) {
  Check(Step::Rename, "rename", from);
  Check(Step::Rename, "rename", to);
  if (std::rename(from.c_str(), to.c_str()) != 0) Fail("rename", from);
}

bool RenameIfFree(const std::string& from, const std::string& to) {
  Check(Step::Rename, "rename", from);
  Check(Step::Rename, "rename", to);
  if (link(from.c_str(), to.c_str()) != 0) {
    if (errno == EEXIST) return false;
    // A file system without hard links. Looking first is enough, since nobody else writes in our directory.
    if (errno != EPERM && errno != EOPNOTSUPP && errno != EXDEV) Fail("rename", from);
    struct stat status{};
    if (lstat(to.c_str(), &status) == 0) return false;
    Rename(from, to);
    return true;
  }
  if (unlink(from.c_str()) != 0) Fail("rename", from);
  return true;
}

void Remove(const std::string& path) {
  Check(Step::Remove, "remove", path);
  if (std::remove(path.c_str()) != 0 && errno != ENOENT) Fail("remove", path);
}

bool HoldLock(const std::string& path) {
  // Open for as long as the process runs; the lock goes with the last descriptor, which a kill closes.
  static std::map<std::string, int> held;
  if (const auto found = held.find(path); found != held.end()) {
    struct stat ours{}, there{};
    if (fstat(found->second, &ours) != 0) Fail("lock", path);
    const bool present = lstat(path.c_str(), &there) == 0;
    if (!present && errno != ENOENT) Fail("lock", path);
    if (present && ours.st_dev == there.st_dev && ours.st_ino == there.st_ino) return true;
    // Another process may have made a file in its place and held it since, and may hold it still.
    Log::Warning("{} was taken away since this process locked it", path);
    return false;
  }
  for (int attempt = 0;; ++attempt) {
    Check(Step::Open, "lock", path);
    constexpr int kFlags = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int opened = open(path.c_str(), O_RDWR | kFlags, S_IRUSR | S_IWUSR);
    // Reading is enough for the lock where the file may not be written, as when another user left it.
    if (opened < 0 && errno == EACCES) opened = open(path.c_str(), O_RDONLY | kFlags, S_IRUSR | S_IWUSR);
    // One that may not even be read could be held by a copy that another user runs: it stays, unknown.
    if (opened < 0 && errno != ELOOP && errno != EISDIR && errno != ENXIO) Fail("lock", path);
    Descriptor file(opened);
    struct stat status{};
    if (file.value >= 0 && fstat(file.value, &status) != 0) Fail("lock", path);
    if (file.value < 0 || !S_ISREG(status.st_mode)) {
      // Something that no copy of the game can hold, since each holds a regular file.
      if (attempt > 0)
        throw EngineError(fmt::format("could not lock {}: it is not a file of the game's", path));
      RemoveAll(path);
      continue;
    }
    if (flock(file.value, LOCK_EX | LOCK_NB) != 0) {
      if (errno == EWOULDBLOCK) return false;
      // A file system that keeps no locks: nobody can hold one there, so the file stands for it.
      if (errno != ENOLCK && errno != EOPNOTSUPP && errno != ENOSYS && errno != EINVAL) Fail("lock", path);
      Log::Warning("{} cannot be locked here, so another process could take it too", path);
    }
    held.emplace(path, std::exchange(file.value, -1));
    return true;
  }
}

namespace {

// A tree planted at one of the game's own names is taken away however deep it is, but a start must not wait
// for ever on one that fills the disk: past this many entries looked at in one removal, what is left of it
// stays and the removal fails. That is a few seconds at the most, even on a slow disk; a larger tree is taken
// away over several tries, since each removes nearly all that it looked at.
constexpr size_t kMostEntries = 1 << 15;
// Deeper than this below the top of the tree, a directory is moved up to the top instead, to be taken away in
// its turn: the way back up stays short, and what was looked at can be removed, however deep the tree.
constexpr size_t kDeepestWalk = 64;

// A directory on the way down.
struct Level {
  // What it is, so that the way back up can be checked.
  dev_t device;
  ino_t inode;
  // Its name in the directory above.
  std::string name;
  // The directories in it that were not empty, still to be emptied.
  std::vector<std::string> below;
};

Level Identify(const Descriptor& directory, std::string name, const std::string& path) {
  struct stat status{};
  if (fstat(directory.value, &status) != 0) Fail("remove", path);
  return {status.st_dev, status.st_ino, std::move(name), {}};
}

// Lists the directory once and removes what it can at once: a file, a link (never followed), an empty
// directory. Gives the directories that were not empty.
std::vector<std::string> ClearListed(const Descriptor& directory, const std::string& path, size_t& looked) {
  const int opened = openat(directory.value, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (opened < 0) Fail("remove", path);
  const std::unique_ptr<DIR, int (*)(DIR*)> listing(fdopendir(opened), closedir);
  if (!listing) {
    close(opened);
    Fail("remove", path);
  }
  std::vector<std::string> below;
  for (;;) {
    errno = 0;
    const dirent* entry = readdir(listing.get());
    if (!entry) break;
    const char* name = entry->d_name;
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
    if (++looked > kMostEntries)
      throw EngineError(
          fmt::format("could not remove {}: it holds more than {} entries", path, kMostEntries));
    if (unlinkat(directory.value, name, 0) == 0 || errno == ENOENT) continue;
    if (errno != EISDIR && errno != EPERM) Fail("remove", path);
    if (unlinkat(directory.value, name, AT_REMOVEDIR) == 0 || errno == ENOENT) continue;
    if (errno != ENOTEMPTY && errno != EEXIST) Fail("remove", path);
    below.emplace_back(name);
  }
  if (errno != 0) Fail("remove", path);
  return below;
}

// Empties the directory `name` in `parent` and removes it. It goes down one directory at a time, each opened
// without following a link, and back up through "..", which must be the directory that it came down from, so
// that nothing outside the tree is ever removed or moved. Only the top and the directory it is in are open
// and nothing recurses; each directory is listed once, more only when something came or was passed over.
void RemoveTree(int parent, const std::string& name, const std::string& path) {
  const auto openBelow = [&](int directory, const std::string& entry) {
    return Descriptor(openat(directory, entry.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  };
  size_t looked = 0;
  int movedUp = 0;
  const Descriptor top = openBelow(parent, name);
  if (top.value < 0) Fail("remove", path);
  Descriptor current(openat(top.value, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (current.value < 0) Fail("remove", path);
  std::vector<Level> levels;
  levels.push_back(Identify(current, name, path));
  levels.back().below = ClearListed(current, path, looked);
  for (;;) {
    if (!levels.back().below.empty()) {
      std::string entry = std::move(levels.back().below.back());
      levels.back().below.pop_back();
      if (levels.size() > kDeepestWalk) {
        // Only ever onto a name in the tree; one that is taken (by anything but an empty directory) keeps it
        // where it is, and the walk goes down into it as usual.
        std::string moved = fmt::format("moved-up.{}", ++movedUp);
        if (renameat(current.value, entry.c_str(), top.value, moved.c_str()) == 0) {
          levels.front().below.push_back(std::move(moved));
          continue;
        }
      }
      Descriptor next = openBelow(current.value, entry);
      if (next.value < 0 && errno == ENOENT) continue;
      if (next.value < 0) Fail("remove", path);
      levels.push_back(Identify(next, std::move(entry), path));
      // `next` closes the directory above as it goes.
      std::swap(current.value, next.value);
      levels.back().below = ClearListed(current, path, looked);
      continue;
    }
    // All that was in it is gone; it goes from the directory above, which lists it again should something
    // have come meanwhile.
    if (levels.size() == 1) {
      if (unlinkat(parent, name.c_str(), AT_REMOVEDIR) == 0 || errno == ENOENT) return;
      if (errno != ENOTEMPTY && errno != EEXIST) Fail("remove", path);
      levels.back().below = ClearListed(current, path, looked);
      continue;
    }
    Descriptor above(openat(current.value, "..", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (above.value < 0) Fail("remove", path);
    const std::string emptied = std::move(levels.back().name);
    levels.pop_back();
    const Level reached = Identify(above, {}, path);
    if (reached.device != levels.back().device || reached.inode != levels.back().inode)
      throw EngineError(fmt::format("could not remove {}: it was moved while it was taken away", path));
    std::swap(current.value, above.value);
    if (unlinkat(current.value, emptied.c_str(), AT_REMOVEDIR) == 0 || errno == ENOENT) continue;
    if (errno != ENOTEMPTY && errno != EEXIST) Fail("remove", path);
    levels.back().below.push_back(emptied);
  }
}

}  // namespace

void RemoveAll(const std::string& path) {
  Check(Step::Remove, "remove", path);
  const std::filesystem::path whole(path);
  const std::string parentPath = whole.has_parent_path() ? whole.parent_path().string() : ".";
  const Descriptor parent(open(parentPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (parent.value < 0) Fail("remove", path);
  const std::string name = whole.filename();
  if (unlinkat(parent.value, name.c_str(), 0) == 0 || errno == ENOENT) return;
  if (errno != EISDIR && errno != EPERM) Fail("remove", path);
  RemoveTree(parent.value, name, path);
}

void SyncDirectory(const std::string& directory) {
  const std::string path = directory.empty() ? "." : directory;
  Check(Step::Sync, "flush", path);
  const Descriptor file(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (file.value < 0 || fsync(file.value) != 0) Fail("flush", path);
}

std::vector<std::string> ListTree(const std::string& directory) {
  std::vector<std::string> files;
  std::error_code missing;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(directory, missing)) {
    if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(directory));
  }
  std::ranges::sort(files);
  return files;
}

void Break(Step step, std::string name, int error) { Breakages().push_back({step, std::move(name), error}); }

void Watch(std::function<void(Step, const std::string&)> watcher) { Watcher() = std::move(watcher); }

void Heal() {
  Breakages().clear();
  Watcher() = nullptr;
}

}  // namespace Pelorix::Files
