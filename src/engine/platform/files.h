#pragma once

#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

// Whole-file access. A failure throws EngineError with the path and the reason.
namespace Pelorix::Files {

// False only when there is no such file; a failure to tell throws.
bool Exists(const std::string& path);
// 0 for a missing file.
size_t Size(const std::string& path);
// Only a regular file, or a link to one: anything else in its place throws, and is not waited for.
std::string Read(const std::string& path);
// Goes through a temporary file that is flushed to the disk before it takes the file's place, so that a
// failure, a kill or a power cut leaves the old contents or the new.
void Write(const std::string& path, std::string_view bytes);
void Append(const std::string& path, std::string_view bytes);
void Rename(const std::string& from, const std::string& to);
// The same, but false, with nothing moved, when `to` is already there.
bool RenameIfFree(const std::string& from, const std::string& to);
// A missing file is no error.
void Remove(const std::string& path);
// Every file below the directory, relative to it and sorted.
std::vector<std::string> ListTree(const std::string& directory);

// For tests, a disk that fails: from now on `step` fails with `error` for every file named `name`, in
// whatever directory, and for the temporary file that a write of it goes through. Heal ends every such
// failure.
enum class Step { Stat, Open, Read, Write, Sync, Rename };
void Break(Step step, std::string name, int error = EIO);
void Heal();

}  // namespace Pelorix::Files
