/*
 * Shows a character's name with a flag, and hides the name when play needs the room. Setup hands
 * the follower its target and also stores it for Frame, which does nothing until then. Visibility
 * works on two levels: events switch the label object, while Frame switches its parent. Neither
 * overwrites the other, and the name shows only when both are on.
 */
#include "fishing/hud/ui_character_info.h"

#include "duels/ai/ai_character.h"
#include "duels/duel/duel_manager.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fishing/catching/fishing_manager.h"
#include "fishing/hud/fishing_overlays.h"
#include "fishing/rod/rod.h"
#include "framework/widgets/ui_follower.h"
#include "gamedata/profile/player_profile_manager.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/registry/show_icon.h"

namespace Pelorix {

REGISTER_TYPE(UICharacterInfo);

void UICharacterInfo::Describe(Type<UICharacterInfo>& type) {
  type.Field("_uiFollower", &UICharacterInfo::_uiFollower)
      .Field("_nameLabel", &UICharacterInfo::_nameLabel)
      .Field("_flag", &UICharacterInfo::_flag)
      .Field("_isPlayer", &UICharacterInfo::_isPlayer);
}

void UICharacterInfo::Setup(const Ref<Canvas>& canvas, const Ref<Camera>& worldCamera,
                            const Ref<SceneObject>& target, const std::string& name) {
  _uiFollower->Setup(canvas, worldCamera, target);
  _nameLabel->SetText(name);
  _character = target;
}

void UICharacterInfo::ShowFlag(Nationalities nationality) {
  ShowIcon(_flag, GameWrapper::Instance()->GetFlagIconAsync(nationality));
}

// The tutorial's opponent is out of the world until its duel, and a challenger's name is in its bubble.
void UICharacterInfo::Frame() {
  if (!_character) return;
  const Ref<AICharacter> challenger = FishingOverlays::Instance()->ActiveMatchMakingAICharacter();
  // Compared by address, so the target given to Setup must be the very object that owns the
  // AICharacter.
  const bool isChallenger = challenger && &challenger->Owner() == _character.Get();
  _nameLabel->Owner().Parent()->SetActive(_character->IsActiveSelf() && !isChallenger);
}

void UICharacterInfo::Enabling() {
  ListenWhileEnabled(DuelManager::OnDuelStart, [this] { SetDuelActive(true); });
  ListenWhileEnabled(DuelManager::OnDuelEnd, [this] { SetDuelActive(false); });
  ListenWhileEnabled(FishingManager::OnCatchingStart, [this] { ShowLabel(false); });
  // The end of a catch brings the name back only outside a duel; during one it stays hidden until
  // the duel ends.
  ListenWhileEnabled(Rod::OnFishingEnded, [this] { ShowLabel(!_duelActive); });
  // Only the player's own label follows the profile. It is also filled at once, since the name or
  // nationality may have changed while nothing was listening here.
  if (!_isPlayer) return;
  ListenWhileEnabled(PlayerProfileManager::OnPlayerNameChanged, &UICharacterInfo::ShowPlayerName);
  ListenWhileEnabled(PlayerProfileManager::OnPlayerNationalityChanged, &UICharacterInfo::ShowPlayerName);
  ShowPlayerName();
}

void UICharacterInfo::SetDuelActive(bool active) {
  _duelActive = active;
  ShowLabel(!active);
}

void UICharacterInfo::ShowLabel(bool show) { _nameLabel->Owner().SetActive(show); }

void UICharacterInfo::ShowPlayerName() {
  _nameLabel->SetText(PlayerProfileManager::Instance()->GetPlayerName());
  ShowFlag(PlayerProfileManager::Instance()->GetPlayerNationality());
}

}  // namespace Pelorix
