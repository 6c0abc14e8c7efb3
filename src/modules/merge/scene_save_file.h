#pragma once

#include <string>

#include "framework/savegame/save_game_manager.h"

namespace Pelorix::Tessels::Merge {

// The record of a manager that goes with its scene. The record stays registered, so a manager that comes
// back takes it up again.
template <class T>
Shared<T> OpenSceneSaveFile(const std::string& key, JsonOptions options = {}) {
  const Ref<SaveGameManager> saves = SaveGameManager::Instance();
  if (Shared<T> registered = saves->GetSavefile<T>(key)) return registered;
  return saves->InitializeSaveFile<T>(key, false, options);
}

}  // namespace Pelorix::Tessels::Merge
