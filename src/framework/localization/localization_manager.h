#pragma once

#include <string>

#include "framework/bootstrap/generic_manager.h"

namespace Pelorix {

// The display text of a key. A key that the table lacks gives an empty text, never the key.
std::string Localize(const std::string& key);

// Turns text keys into display text. This base knows no texts; LocalizationManagerStudio does.
class LocalizationManager : public GenericManager<LocalizationManager> {
 public:
  virtual std::string GetString(const std::string& key) const;

  // Raised whenever a string table arrives.
  Event<> OnLocaleChanged;
};

}  // namespace Pelorix
