#pragma once

#include <string>
#include <string_view>
#include <vector>

// Whole-file access. A failure throws EngineError with the path and the reason.
namespace Pelorix::Files {

bool Exists(const std::string& path);
// 0 for a missing file.
size_t Size(const std::string& path);
std::string Read(const std::string& path);
// Goes through a temporary file, so a failure or a kill leaves the old contents or the new.
void Write(const std::string& path, std::string_view bytes);
void Append(const std::string& path, std::string_view bytes);
void Rename(const std::string& from, const std::string& to);
// A missing file is no error.
void Remove(const std::string& path);
// Every file below the directory, relative to it and sorted.
std::vector<std::string> ListTree(const std::string& directory);

}  // namespace Pelorix::Files
