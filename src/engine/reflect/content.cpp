/*
 * Reads and lists the files under the content directory and puts the file's name into its errors.
 * Callers pass relative paths, and FullPath adds the directory.
 */
#include "engine/reflect/content.h"

#include "engine/platform/application.h"
#include "engine/platform/files.h"

namespace Pelorix::Content {

std::string FullPath(const std::string& file) { return Application::ContentDirectory() + "/" + file; }

bool Exists(const std::string& file) { return Files::Exists(FullPath(file)); }

std::string ReadText(const std::string& file) {
  if (!Exists(file)) throw EngineError(fmt::format("there is no content/{}", file));
  return Files::Read(FullPath(file));
}

Value ReadYaml(const std::string& file) {
  // Only DataError is rewritten here; the error for a missing file already names it.
  try {
    return Value::ParseYaml(ReadText(file));
  } catch (const DataError& error) {
    throw EngineError(Locate(file, error));
  }
}

std::vector<std::string> List(const std::string& folder, const std::string& extension) {
  std::vector<std::string> files;
  for (const std::string& file : Files::ListTree(FullPath(folder))) {
    // The listed paths start below the folder, so "shop.yaml" in "text/en" becomes
    // "text/en/shop.yaml".
    if (file.ends_with(extension)) files.push_back(folder + "/" + file);
  }
  return files;
}

std::string Locate(const std::string& file, const DataError& error) {
  if (error.line == 0) return fmt::format("content/{}: {}", file, error.what());
  return fmt::format("content/{}:{}: {}", file, error.line, error.what());
}

}  // namespace Pelorix::Content
