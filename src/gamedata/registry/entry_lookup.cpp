/*
 * Chooses between translated and plain text by whether a key is present, and replaces written
 * line-break marks with real ones.
 */
#include "gamedata/registry/entry_lookup.h"

#include "engine/core/format.h"
#include "framework/localization/localization_manager.h"

namespace Pelorix {

std::string DisplayText(const std::string& key, const std::string& plainText) {
  return key.empty() ? plainText : Localize(key);
}

std::string WithLineBreaks(const std::string& text) { return ReplaceAll(text, "\\n", "\n"); }

}  // namespace Pelorix
