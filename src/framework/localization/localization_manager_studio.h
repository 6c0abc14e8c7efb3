#pragma once

#include "framework/localization/localization_manager.h"

namespace Pelorix {

// The localization that the game uses: the engine's string table of the current locale.
class LocalizationManagerStudio : public LocalizationManager {
 public:
  std::string GetString(const std::string& key) const override;

 private:
  Routine InitializeManager() override;
  void Enabling() override;
  void StringTableChanged() { OnLocaleChanged.Raise(); }
};

}  // namespace Pelorix
