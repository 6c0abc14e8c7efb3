/*
 * Shows the level that the player's profile holds at the popup's first frame; nothing here
 * refreshes it while the popup stays open.
 */
#include "progression/metapopups/player_level_popup.h"

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "gamedata/profile/player_profile_manager.h"

namespace Pelorix {

REGISTER_TYPE(PlayerLevelPopup);

void PlayerLevelPopup::Describe(Type<PlayerLevelPopup>& type) {
  type.Field("_playerLevelText", &PlayerLevelPopup::_playerLevelText);
}

void PlayerLevelPopup::FirstFrame() {
  _playerLevelText->SetText(ToText(PlayerProfileManager::Instance()->GetPlayerLevel()));
}

}  // namespace Pelorix
