#include "framework/localization/localization_manager_studio.h"

#include "engine/reflect/string_table.h"
#include "engine/reflect/type.h"

namespace Pelorix {

REGISTER_TYPE(LocalizationManagerStudio);

std::string LocalizationManagerStudio::GetString(const std::string& key) const {
  return StringTable::Get(key);
}

Routine LocalizationManagerStudio::InitializeManager() {
  // The tables are bundled with the game, so the first one is there already.
  StringTableChanged();
  EndInitialization();
  co_return;
}

void LocalizationManagerStudio::Enabling() {
  ListenWhileEnabled(StringTable::OnLocaleChanged, &LocalizationManagerStudio::StringTableChanged);
}

}  // namespace Pelorix
