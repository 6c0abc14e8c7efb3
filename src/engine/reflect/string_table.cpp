/*
 * Keeps the texts of one locale in memory, merged from the YAML files in that locale's folder. The
 * table is built at the first lookup and dropped when the locale changes, so the next lookup
 * builds it from the new folder.
 */
#include "engine/reflect/string_table.h"

#include <optional>
#include <unordered_map>

#include "engine/core/format.h"
#include "engine/reflect/content.h"

namespace Pelorix {
namespace {

using Table = std::unordered_map<std::string, std::string>;

std::string currentLocale = "en";
std::optional<Table> currentTable;

void AddFile(const std::string& file, Table& table) {
  const Value texts = Content::ReadYaml(file);
  // ReadYaml names the file in its own errors; this adds it to those raised while merging.
  try {
    for (const auto& [key, text] : texts.Members()) {
      // Features may repeat a key as long as they agree on it.
      if (table.emplace(key, text.AsText()).first->second != text.AsText()) {
        text.Fail(key + " has another text in another file");
      }
    }
  } catch (const DataError& error) {
    throw EngineError(Content::Locate(file, error));
  }
}

const Table& CurrentTable() {
  if (currentTable) return *currentTable;
  Table& table = currentTable.emplace();
  for (const std::string& file : Content::List("text/" + currentLocale, ".yaml")) {
    Guarded(nullptr, [&] { AddFile(file, table); });
  }
  return table;
}

}  // namespace

const std::string& StringTable::Locale() { return currentLocale; }

void StringTable::SetLocale(const std::string& locale) {
  if (std::exchange(currentLocale, locale) == locale) return;
  // Dropped before listeners are told, so that they get texts of the new locale. References into
  // the old table, as Get returns them, end here.
  currentTable.reset();
  OnLocaleChanged.Raise();
}

std::vector<std::string> StringTable::Locales() {
  std::vector<std::string> locales;
  for (const std::string& file : Content::List("text", ".yaml")) {
    const std::string locale = Split(file, '/').at(1);
    // The list is sorted, so one locale's files are neighbours: "text/de/a.yaml" and
    // "text/de/b.yaml" add "de" once.
    if (locales.empty() || locales.back() != locale) locales.push_back(locale);
  }
  return locales;
}

bool StringTable::Contains(const std::string& key) { return CurrentTable().contains(key); }

const std::string& StringTable::Get(const std::string& key) {
  // Static, because a reference to it is returned for an unknown key.
  static const std::string kNoText;
  const auto found = CurrentTable().find(key);
  return found == CurrentTable().end() ? kNoText : found->second;
}

}  // namespace Pelorix
