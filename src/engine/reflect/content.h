#pragma once

#include <string>
#include <vector>

#include "engine/reflect/value.h"

// The files under content/. Paths here are relative to that folder and carry their extension.
namespace Pelorix::Content {

std::string FullPath(const std::string& file);
bool Exists(const std::string& file);
// These two throw EngineError with the file's name.
std::string ReadText(const std::string& file);
Value ReadYaml(const std::string& file);
// The files below a folder, sorted.
std::vector<std::string> List(const std::string& folder, const std::string& extension);
// "content/<file>:<line>: <what went wrong>"
std::string Locate(const std::string& file, const DataError& error);

}  // namespace Pelorix::Content
