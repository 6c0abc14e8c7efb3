/*
 * Runs the end of a score game as one coroutine, RunSequence, wrapped by LoadRewards so that a
 * thrown exception becomes a return to the menu. The sequence opens the popup, grants and claims
 * the reward, and binds the buttons after that. Leaving starts two routines side by side: one
 * closes the scene after the curtain delay, the other shrinks the buttons and the popup.
 */
#include "duels/screens/game_end_screen.h"

#include "duels/playsequence/match_data.h"
#include "duels/playsequence/scene_names.h"
#include "duels/screens/game_end_popup.h"
#include "duels/screens/reward_popup.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_manager.h"
#include "framework/popups/popup_opener.h"
#include "gamedata/inventory/inventory_manager.h"
#include "gamedata/rewards/reward_config_scriptable.h"

namespace Pelorix {

constexpr float kShrinkSeconds = 0.25f;
constexpr double kForceCloseDelaySeconds = 1.5;

REGISTER_TYPE(GameEndScreen);

GameEndScreen::GameEndScreen() : EndScreen(kGameEndScene, kShrinkSeconds) {}

void GameEndScreen::Describe(Type<GameEndScreen>& type) {
  type.Base<EndScreen>().Field("_gameEndRewardPopupOpener", &GameEndScreen::_gameEndRewardPopupOpener);
}

void GameEndScreen::FirstFrame() {
  // Comes first because it stores the camera that DrawWithPopups then replaces on the same canvas.
  FindCurrencyCanvas();
  DrawWithPopups();
  LoadRewards();
}

void GameEndScreen::DrawWithPopups() const {
  const Ref<Canvas> popups = PopupManager::Instance()->Canvas;
  if (currencyCanvas) currencyCanvas->SetCamera(popups->GetCamera());
  const Ref<Canvas> buttons = _buttons->Get<Canvas>();
  buttons->SetCamera(popups->GetCamera());
  buttons->SetOverrideSorting(true);
  // One above the popups: if they sort at 10, the buttons sort at 11 and are drawn over them.
  buttons->SetSortingOrder(popups->SortingOrder() + 1);
}

Task<> GameEndScreen::LoadRewards() {
  try {
    co_await RunSequence();
  } catch (const std::exception& failure) {
    Recover(failure.what());
  }
}

Task<> GameEndScreen::RunSequence() {
  _popup = _gameEndRewardPopupOpener->OpenPopup();
  const Ref<RewardPopup> rewardPopup = _popup->Owner().Get<RewardPopup>();
  const Shared<RewardConfigScriptable> reward = RewardOfMatch();
  const bool forceClose = MustReturnToMenu(*reward);
  _popup->Owner().Get<GameEndPopup>()->Setup(ToText(MatchData::playerScore), MatchData::isHighScore);
  const auto packs = InventoryManager::Instance()->GiveRewards(reward, "Game", "GameEnd");
  co_await rewardPopup->LoadRewards(reward, packs);
  ShowResult();

  SetButtonsInteractable(false);
  co_await RealSeconds(kClaimDelaySeconds);
  // The claim comes before BindButtons, so a press can't leave ahead of it.
  rewardPopup->OnClickClaimDoNotDestroy();
  BindButtons();
  // A forced return keeps the buttons disabled, and PressMenu below does the leaving.
  SetButtonsInteractable(!forceClose);
  if (!forceClose) co_return;
  co_await RealSeconds(kForceCloseDelaySeconds);
  PressMenu();
}

void GameEndScreen::LeaveForMenu() {
  Start(CloseLayout(_curtainDelay));
  Start(ScaleButtonsAndPopupAway());
}

Routine GameEndScreen::CloseLayout(float delayInSeconds) {
  if (delayInSeconds > 0) co_await RealSeconds(delayInSeconds);
  CloseScene();
}

Routine GameEndScreen::ScaleButtonsAndPopupAway() {
  const Curve shrinking = Curve::Through({{0, 1}, {1, 0}});
  Start(ScaleAway(_buttonTime, shrinking, _buttons, 0));
  co_await ScaleAway(_popupTime, shrinking, PopupBody(), 0);
  // ClearAway destroys the popup too if the unload comes first, so both places test the Ref.
  if (_popup) _popup->Destroy();
}

}  // namespace Pelorix
