#include "engine/platform/files.h"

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

[[noreturn]] void Fail(const char* verb, const std::string& path) {
  throw EngineError(fmt::format("could not {} {}: {}", verb, path, std::strerror(errno)));
}

void Put(const std::string& path, const char* mode, std::string_view bytes) {
  const File file(std::fopen(path.c_str(), mode), &std::fclose);
  if (!file) Fail("write", path);
  if (!bytes.empty() && std::fwrite(bytes.data(), bytes.size(), 1, file.get()) != 1) Fail("write", path);
  if (std::fflush(file.get()) != 0) Fail("write", path);
}

}  // namespace

bool Exists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::exists(path, ignored);
}

size_t Size(const std::string& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  return error ? 0 : size;
}

std::string Read(const std::string& path) {
  const File file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) Fail("read", path);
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
    Put(temporary, "wb", bytes);
    Rename(temporary, path);
  } catch (const EngineError&) {
    std::remove(temporary.c_str());
    throw;
  }
}

void Append(const std::string& path, std::string_view bytes) { Put(path, "ab", bytes); }

void Rename(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) Fail("rename", from);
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

}  // namespace Pelorix::Files
