/*
 * Carries out the two ways off a result screen. Both button handlers go through the one _leaving
 * flag, so the first press wins: the menu press hands over to the subclass's LeaveForMenu, which
 * ends in CloseScene, and the other runs StartAnotherGame. Steps that outlast the screen run on
 * SceneLoader with a Leftovers copy, because this component goes when its scene is unloaded.
 * FindCurrencyCanvas has to run before either exit, since the camera it stores is the one
 * ClearAway puts back.
 */
#include "duels/screens/end_screen.h"

#include "duels/playsequence/integration_manager.h"
#include "duels/playsequence/match_data.h"
#include "duels/playsequence/play_button.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "framework/popups/popup.h"
#include "framework/scenes/scene_loader.h"
#include "gamedata/currencies/currency_manager.h"
#include "gamedata/profile/player_profile_manager.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/rewards/reward_config_scriptable.h"
#include "menus/currencybar/currency_bar_particle_handler.h"

namespace Pelorix {

void EndScreen::Describe(Type<EndScreen>& type) {
  type.Field("_playAgain", &EndScreen::_playAgain)
      .Field("_menu", &EndScreen::_menu)
      .Field("_buttons", &EndScreen::_buttons)
      .Field("_curtainDelay", &EndScreen::_curtainDelay)
      .Field("_buttonTime", &EndScreen::_buttonTime)
      .Field("_popupTime", &EndScreen::_popupTime)
      .Field("_shownWithResult", &EndScreen::_shownWithResult);
}

Shared<RewardConfigScriptable> EndScreen::RewardOfMatch() {
  const RewardIds id = MatchData::playerRewardGained;
  // Having none is how every visit to the fishing world ends, and no error for the registry to report.
  const auto reward = id == RewardIds::None ? nullptr : GameWrapper::Instance()->GetRewardConfig(id);
  // An id without a config ends here too. The exception leaves the caller's RunSequence and is
  // caught in LoadRewards, which takes the player to the menu through Recover.
  if (!reward) throw EngineError("The game left no reward to show");
  return reward;
}

bool EndScreen::MustReturnToMenu(const RewardConfigScriptable& reward) {
  return PlayerProfileManager::Instance()->WillLevelUp(reward.xp) || !IntegrationManager::HasEnergyToPlay();
}

void EndScreen::FindCurrencyCanvas() {
  const Ref<CurrencyBarParticleHandler> bar = Scenes::Find<CurrencyBarParticleHandler>();
  if (!bar) return;
  currencyCanvas = bar->Owner().GetInParents<Canvas>();
  // Has to be read before GameEndScreen gives the canvas the popups' camera, or there would be
  // nothing to restore.
  _main = currencyCanvas->GetCamera();
}

void EndScreen::ShowResult() const {
  PopupBody()->SetActive(true);
  for (const Ref<SceneObject>& part : _shownWithResult) part->SetActive(true);
}

Ref<SceneObject> EndScreen::PopupBody() const { return _popup ? _popup->Owner().Child(0) : nullptr; }

void EndScreen::SetButtonsInteractable(bool interactable) const {
  _playAgain->SetInteractable(interactable);
  _menu->SetInteractable(interactable);
}

void EndScreen::BindButtons() {
  Listen(_playAgain->OnClick, &EndScreen::OnClickPlayAgain);
  Listen(_menu->OnClick, &EndScreen::OnClickMenu);
}

// Raises the same event as a real press, so it passes the _leaving check as well. It reaches
// OnClickMenu only after BindButtons.
void EndScreen::PressMenu() const { _menu->OnClick.Raise(); }

void EndScreen::Recover(const std::string& reason) {
  Log::Info("{}: {}", _scene, reason);
  SceneLoader::Instance()->ToggleTouchBlocker(false);
  // Calls the handler directly, not through PressMenu, because the failure may have come before
  // BindButtons.
  if (!IsDestroyed()) OnClickMenu();
  CurrencyManager::Instance()->DequeueAllVisuals();
}

void EndScreen::OnClickMenu() {
  if (std::exchange(_leaving, true)) return;
  SetButtonsInteractable(false);
  LeaveForMenu();
}

void EndScreen::OnClickPlayAgain() {
  if (!std::exchange(_leaving, true)) SceneLoader::Instance()->Start(StartAnotherGame(GetLeftovers()));
}

void EndScreen::CloseScene() const { SceneLoader::Instance()->Start(ClearAway(GetLeftovers())); }

Routine EndScreen::ClearAway(Leftovers leftovers) {
  co_await SceneLoader::UnloadScene(leftovers.scene);
  if (leftovers.canvas) leftovers.canvas->SetCamera(leftovers.camera);
  // Left open, it would hold up every later popup.
  if (leftovers.popup) leftovers.popup->Destroy();
}

Routine EndScreen::StartAnotherGame(Leftovers leftovers) {
  const Ref<SceneLoader> loader = SceneLoader::Instance();
  loader->SetState(SceneLoadingState::TransitioningIn);
  co_await loader->DoTransitionIn(TransitionType::Crossfade);
  co_await ClearAway(leftovers);
  CurrencyManager::Instance()->DequeueAllVisuals();
  const Ref<PlayButton> playButton = Scenes::Find<PlayButton>();
  // True leaves the fade in place for the game that is starting. False, or no PlayButton, falls
  // through and fades the menu back in.
  if (playButton && co_await playButton->OnClickPlay()) co_return;

  // A popup has something to say first, and must be seen.
  co_await loader->DoTransitionOut(TransitionType::Crossfade);
  loader->SetState(SceneLoadingState::Done);
}

Routine EndScreen::ScaleAway(float time, Curve curve, Ref<SceneObject> toScaleAway, float delayInSeconds) {
  if (delayInSeconds > 0) co_await RealSeconds(delayInSeconds);
  // With time 0.25 and 0.125 elapsed, the curve is read at 0.5. The object may go during a wait,
  // so it is tested on each round.
  for (float elapsed = 0; elapsed < time && toScaleAway; elapsed += GameTime::Delta()) {
    toScaleAway->SetLocalScale(Vec3(curve.Evaluate(elapsed / time)));
    co_await NextFrame();
  }
  // The loop stops short of the curve's end, so the last size is set here; a time of 0 comes
  // straight to it.
  if (toScaleAway) toScaleAway->SetLocalScale(Vec3(0));
}

}  // namespace Pelorix
