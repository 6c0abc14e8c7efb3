#include "engine/platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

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
  if (!Exists(path)) return 0;
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) Fail("measure", path, error.value());
  return size;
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
  Check(Step::Open, "write", path);
  const Descriptor file(open(
      path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, S_IRUSR | S_IWUSR));
  if (file.value < 0) Fail("write", path);
  struct stat status{};
  if (fstat(file.value, &status) != 0) Fail("write", path);
  if (!S_ISREG(status.st_mode))
    throw EngineError(fmt::format("could not write {}: it is not a regular file", path));
  // A hard link would carry the lines into a file of another name, maybe outside, maybe a save.
  if (status.st_nlink > 1)
    throw EngineError(fmt::format("could not write {}: the file has other names as well", path));
  PutAll(file, path, bytes);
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

namespace {

// Deeper than this, a tree planted in the game's place is not taken apart.
constexpr int kDeepestTree = 64;

// What `name` in the open directory `parent` holds; a directory is emptied through descriptors opened without
// following a link, so that nothing outside it is ever removed.
void RemoveAt(int parent, const std::string& name, const std::string& path, int depth) {
  if (unlinkat(parent, name.c_str(), 0) == 0 || errno == ENOENT) return;
  if (errno != EISDIR && errno != EPERM) Fail("remove", path);
  if (depth >= kDeepestTree) Fail("remove", path, ELOOP);
  const int opened = openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (opened < 0) Fail("remove", path);
  const std::unique_ptr<DIR, int (*)(DIR*)> directory(fdopendir(opened), closedir);
  if (!directory) {
    close(opened);
    Fail("remove", path);
  }
  std::vector<std::string> entries;
  while (const dirent* entry = readdir(directory.get())) {
    const std::string entryName = entry->d_name;
    if (entryName != "." && entryName != "..") entries.push_back(entryName);
  }
  for (const std::string& entry : entries)
    RemoveAt(dirfd(directory.get()), entry, path + "/" + entry, depth + 1);
  if (unlinkat(parent, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT) Fail("remove", path);
}

}  // namespace

void RemoveAll(const std::string& path) {
  Check(Step::Remove, "remove", path);
  const std::filesystem::path whole(path);
  const std::string parentPath = whole.has_parent_path() ? whole.parent_path().string() : ".";
  const Descriptor parent(open(parentPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (parent.value < 0) Fail("remove", path);
  RemoveAt(parent.value, whole.filename(), path, 0);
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
