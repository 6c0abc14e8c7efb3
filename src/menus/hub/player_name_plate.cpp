/*
 * Writes the profile's name and flag into the plate, once on enabling and again whenever the
 * profile manager announces a new name or nationality.
 */
#include "menus/hub/player_name_plate.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gamedata/profile/player_profile_manager.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/registry/show_icon.h"

namespace Pelorix {

REGISTER_TYPE(PlayerNamePlate);

void PlayerNamePlate::Describe(Type<PlayerNamePlate>& type) {
  type.Field("_name", &PlayerNamePlate::_name).Field("_flag", &PlayerNamePlate::_flag);
}

void PlayerNamePlate::Enabling() {
  ListenWhileEnabled(PlayerProfileManager::OnPlayerNameChanged, &PlayerNamePlate::Refresh);
  ListenWhileEnabled(PlayerProfileManager::OnPlayerNationalityChanged, &PlayerNamePlate::Refresh);
  // The events tell of later changes only, so this call fills the plate first and catches up on
  // what changed while it was disabled.
  Refresh();
}

void PlayerNamePlate::Refresh() {
  const auto profile = PlayerProfileManager::Instance();
  _name->SetText(profile->GetPlayerName());
  ShowIcon(_flag, GameWrapper::Instance()->GetFlagIconAsync(profile->GetPlayerNationality()));
}

}  // namespace Pelorix
