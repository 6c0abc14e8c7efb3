#include "engine/platform/files.h"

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

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

struct Breakage {
  Step step;
  std::string name;
  int error;
};

std::vector<Breakage>& Breakages() {
  static std::vector<Breakage> breakages;
  return breakages;
}

[[noreturn]] void Fail(const char* verb, const std::string& path, int error = errno) {
  throw EngineError(fmt::format("could not {} {}: {}", verb, path, std::strerror(error)));
}

// Fails as the disk would, when a test has broken this step for this file.
void Check(Step step, const char* verb, const std::string& path) {
  if (Breakages().empty()) return;
  const std::string name = std::filesystem::path(path).filename();
  for (const Breakage& breakage : Breakages()) {
    if (breakage.step == step && (name == breakage.name || name == breakage.name + ".tmp"))
      Fail(verb, path, breakage.error);
  }
}

void Put(const std::string& path, const char* mode, std::string_view bytes, bool sync) {
  Check(Step::Open, "write", path);
  const File file(std::fopen(path.c_str(), mode), &std::fclose);
  if (!file) Fail("write", path);
  Check(Step::Write, "write", path);
  if (!bytes.empty() && std::fwrite(bytes.data(), bytes.size(), 1, file.get()) != 1) Fail("write", path);
  if (std::fflush(file.get()) != 0) Fail("write", path);
  if (!sync) return;
  Check(Step::Sync, "write", path);
  if (fsync(fileno(file.get())) != 0) Fail("write", path);
}

// A pipe or a device in a file's place would hold a read up for ever, or never let it end.
void RequireRegularFile(const struct stat& status, const std::string& path) {
  if (!S_ISREG(status.st_mode))
    throw EngineError(fmt::format("could not read {}: it is not a regular file", path));
}

}  // namespace

bool Exists(const std::string& path) {
  Check(Step::Stat, "look for", path);
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (status.type() == std::filesystem::file_type::not_found && error == std::errc::no_such_file_or_directory)
    return false;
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

std::string Read(const std::string& path) {
  Check(Step::Open, "read", path);
  struct stat status{};
  if (stat(path.c_str(), &status) != 0) Fail("read", path);
  RequireRegularFile(status, path);
  // Without waiting, and looked at again once open, in case something else took the file's place meanwhile.
  const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) Fail("read", path);
  const File file(fdopen(descriptor, "rb"), &std::fclose);
  if (!file) {
    const int error = errno;
    close(descriptor);
    Fail("read", path, error);
  }
  if (fstat(descriptor, &status) != 0) Fail("read", path);
  RequireRegularFile(status, path);
  Check(Step::Read, "read", path);
  std::string bytes;
  std::array<char, 16384> block;
  while (!std::feof(file.get())) {
    bytes.append(block.data(), std::fread(block.data(), 1, block.size(), file.get()));
    if (std::ferror(file.get())) Fail("read", path);
  }
  return bytes;
}

void Write(const std::string& path, std::string_view bytes) {
  const std::string temporary = path + ".tmp";
  try {
    Put(temporary, "wb", bytes, true);
    Rename(temporary, path);
  } catch (const EngineError&) {
    std::remove(temporary.c_str());
    throw;
  }
}

void Append(const std::string& path, std::string_view bytes) { Put(path, "ab", bytes, false); }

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
    if (Exists(to)) return false;
    Rename(from, to);
    return true;
  }
  if (unlink(from.c_str()) != 0) Fail("rename", from);
  return true;
}

void Remove(const std::string& path) {
  if (std::remove(path.c_str()) != 0 && errno != ENOENT) Fail("remove", path);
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

void Heal() { Breakages().clear(); }

}  // namespace Pelorix::Files
