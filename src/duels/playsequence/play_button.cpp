/*
 * Sets the button up on its first frame, keeps its price in step with the play mode, and passes a
 * press on to IntegrationManager. The manager decides whether a game starts, and its answer
 * decides whether the button stays usable.
 */
#include "duels/playsequence/play_button.h"

#include "duels/playsequence/integration_config_scriptable.h"
#include "duels/playsequence/integration_manager.h"
#include "duels/playsequence/play_mode_switch.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gamedata/presentation/menu_config_scriptable.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/registry/show_icon.h"

namespace Pelorix {

REGISTER_TYPE(PlayButton);

void PlayButton::Describe(Type<PlayButton>& type) {
  type.Field("isTwoModeVariation", &PlayButton::isTwoModeVariation)
      .Optional("_energyIcon", &PlayButton::_energyIcon)
      .Optional("_playCostTextField", &PlayButton::_playCostTextField)
      .Action("OnClickPlay", &PlayButton::OnClickPlay);
}

void PlayButton::FirstFrame() {
  // Of two buttons with opposite settings in the same menu, exactly one stays active.
  Owner().SetActive(isTwoModeVariation == Config<MenuConfigScriptable>()->twoPlayerModeAvailable);
  _playCost = Config<IntegrationConfigScriptable>()->EnergyCostForPlaying;
  if (_energyIcon) ShowIcon(_energyIcon, GameWrapper::Instance()->GetCurrencyIconAsync(CurrencyIds::Energy));
  // The event tells only of changes, so the first price is written by hand.
  OnPlayModeChanged();
  Listen(PlayModeSwitch::OnPlayModeChanged, &PlayButton::OnPlayModeChanged);
}

void PlayButton::OnPlayModeChanged() {
  if (!_playCostTextField) return;
  // A cost of 5 shows as "x5" for one player and "x0" for two.
  _playCostTextField->SetText(fmt::format("x{}", PlayModeSwitch::selectedPlayModeIs1P ? _playCost : 0));
}

Task<bool> PlayButton::OnClickPlay() {
  if (clickedPlay) co_return false;
  const Ref<IntegrationManager> manager = IntegrationManager::Instance();
  const bool started =
      co_await (PlayModeSwitch::selectedPlayModeIs1P ? manager->Play(false) : manager->Play2P(false));
  // A refused press, say for want of energy, leaves the button usable. While the first press is
  // still waiting this flag is not yet set, and it is the manager's IsSwitching that turns a
  // second one away.
  if (started) clickedPlay = true;
  co_return started;
}

}  // namespace Pelorix
