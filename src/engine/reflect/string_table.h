#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"

namespace Pelorix {

// The texts of the chosen language: every key of content/text/<locale>/*.yaml.
class StringTable {
 public:
  static inline Event<> OnLocaleChanged;

  // "en" at first.
  static const std::string& Locale();
  static void SetLocale(const std::string& locale);
  static std::vector<std::string> Locales();

  static bool Contains(const std::string& key);
  // Empty for a key that the table lacks.
  static const std::string& Get(const std::string& key);
};

}  // namespace Pelorix
