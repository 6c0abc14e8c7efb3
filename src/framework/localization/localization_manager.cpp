/*
 * Routes Localize to the manager's instance, so that the virtual GetString of the manager in place
 * decides the text.
 */
#include "framework/localization/localization_manager.h"

#include "engine/reflect/type.h"

namespace Pelorix {

REGISTER_TYPE(LocalizationManager);

std::string Localize(const std::string& key) { return LocalizationManager::Instance()->GetString(key); }

std::string LocalizationManager::GetString(const std::string&) const { return ""; }

}  // namespace Pelorix
