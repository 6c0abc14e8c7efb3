/*
 * Registers the settings asset and binds its fields to members by name. GameSettingsManager takes
 * a new player's starting switches from them, and reads `TOSUrl` afresh whenever OpenTOS is
 * called.
 */
#include "gamedata/settings/game_settings_scriptable.h"

#include "engine/reflect/type.h"

namespace Pelorix {

REGISTER_TYPE(GameSettingsScriptable);

void GameSettingsScriptable::Describe(Type<GameSettingsScriptable>& type) {
  type.Field("MusicUsed", &GameSettingsScriptable::MusicUsed)
      .Field("MusicOn", &GameSettingsScriptable::MusicOn)
      .Field("SFXUsed", &GameSettingsScriptable::SFXUsed)
      .Field("SFXOn", &GameSettingsScriptable::SFXOn)
      .Field("HapticsUsed", &GameSettingsScriptable::HapticsUsed)
      .Field("HapticsOn", &GameSettingsScriptable::HapticsOn)
      .Field("UnitsUsed", &GameSettingsScriptable::UnitsUsed)
      .Field("UnitsKilogramOn", &GameSettingsScriptable::UnitsKilogramOn)
      .Field("TOSUrl", &GameSettingsScriptable::TOSUrl);
}

}  // namespace Pelorix
