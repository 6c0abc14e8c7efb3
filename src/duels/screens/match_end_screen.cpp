/*
 * Runs the end of a match, from the counters and the popup to the curtains opening on the menu.
 * RunSequence leads: it blocks touches, opens the popup for one or two players, gives and claims
 * the one-player reward and binds the buttons. It ends in FinishSequence, called directly or by
 * the click on a highlighted tutorial chest. Events on the way set forceClose and
 * _newAutoClaimRewardsAvailable, which RunSequence reads later to choose between live buttons and
 * a forced return.
 */
#include "duels/screens/match_end_screen.h"

#include "duels/playsequence/match_data.h"
#include "duels/playsequence/play_mode_switch.h"
#include "duels/playsequence/scene_names.h"
#include "duels/screens/match_end_popup.h"
#include "duels/screens/reward_popup.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "framework/highlight/highlighter.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_opener.h"
#include "framework/review/review_manager.h"
#include "framework/scenes/scene_loader.h"
#include "framework/tutorial/tutorial_manager.h"
#include "gamedata/counters/progression_manager.h"
#include "gamedata/inventory/inventory_manager.h"
#include "gamedata/profile/player_profile_manager.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/registry/show_icon.h"
#include "gamedata/rewards/reward_config_scriptable.h"
#include "gamedata/time/time_manager.h"
#include "menus/hub/menu_handler.h"
#include "progression/chests/timed_chest_manager.h"
#include "progression/chests/timed_chest_slot.h"
#include "progression/chests/timed_chest_view.h"
#include "progression/trophyroad/trophy_road_config_scriptable.h"
#include "progression/trophyroad/trophy_road_manager.h"
#include "progression/trophyroad/trophy_road_ui.h"

namespace Pelorix {
namespace {

constexpr float kLeavingSeconds = 0.5f;
constexpr double kForceCloseDelaySeconds = 0.5;
// A share of the screen's width: the first left curtain has to begin 0.6 widths left of the
// screen's edge.
constexpr float kCurtainsOpenAt = -0.6f;
// In heights of what moves away.
constexpr float kMoveAwayDistance = 1.1f;
constexpr int kMatchesBeforeReview = 10;
constexpr int kHighScore = 8;
constexpr int kClearLead = 5;
// Enough to open the tutorial's chest at once.
constexpr int kFirstChestGems = 10;
constexpr TutorialStepIds kTutorialChestStep = TutorialStepIds::Step25;

constexpr ProgressionIds kMatchesWon = ProgressionIds::CustomProgression1;
constexpr ProgressionIds kMatchesPlayed = ProgressionIds::CustomProgression2;
constexpr ProgressionIds kTotalPoints = ProgressionIds::CustomProgression3;
constexpr ProgressionIds kHighScoringMatches = ProgressionIds::CustomProgression4;
constexpr ProgressionIds kShutOuts = ProgressionIds::CustomProgression5;
constexpr ProgressionIds kClearWins = ProgressionIds::CustomProgression6;

// Several counters can rise for one match. An 8 to 3 win adds 1 to the matches won and played, 8
// points, a high-scoring match (8 reaches 8) and a clear win (a lead of 5 reaches 5), but no
// shut-out.
void CountOnePlayerMatch() {
  const auto add = [](ProgressionIds counter, int change) {
    ProgressionManager::Instance()->UpdateProgression(counter, change, "Game", "MatchEnd");
  };
  if (MatchData::playerWon) add(kMatchesWon, 1);
  add(kMatchesPlayed, 1);
  add(kTotalPoints, MatchData::playerScore);
  if (MatchData::playerScore >= kHighScore) add(kHighScoringMatches, 1);
  if (MatchData::opponentScore == 0 && MatchData::playerWon) add(kShutOuts, 1);
  if (MatchData::playerScore - MatchData::opponentScore >= kClearLead) add(kClearWins, 1);
}

void GuardTouches(bool on) { SceneLoader::Instance()->ToggleTouchBlocker(on); }

}  // namespace

REGISTER_TYPE(MatchEndScreen);

MatchEndScreen::MatchEndScreen() : EndScreen(kMatchEndScene, kLeavingSeconds) {}

void MatchEndScreen::Describe(Type<MatchEndScreen>& type) {
  using Self = MatchEndScreen;
  type.Base<EndScreen>()
      .Field("_leftSideCurtains", &Self::_leftSideCurtains)
      .Field("_rightSideCurtains", &Self::_rightSideCurtains)
      .Field("_playerCharacterImage1", &Self::_playerCharacterImage1)
      .Optional("_playerCharacterImage2", &Self::_playerCharacterImage2)
      .Field("_opponentCharacterImage1", &Self::_opponentCharacterImage1)
      .Optional("_opponentCharacterImage2", &Self::_opponentCharacterImage2)
      .Field("_matchEndRewardPopupOpener", &Self::_matchEndRewardPopupOpener)
      .Field("_matchEndRewardPopupOpener2P", &Self::_matchEndRewardPopupOpener2P)
      .Field("_chestsParent", &Self::_chestsParent)
      .Field("_buttonDelay", &Self::_buttonDelay)
      .Field("_popupDelay", &Self::_popupDelay)
      .Field("_chestsDelay", &Self::_chestsDelay)
      .Field("_chestsTime", &Self::_chestsTime)
      .Field("_curtainOpeningSpeed", &Self::_curtainOpeningSpeed)
      .Field("_buttonsOutCurve", &Self::_buttonsOutCurve)
      .Field("_popupOutCurve", &Self::_popupOutCurve)
      .Field("_chestsOutCurve", &Self::_chestsOutCurve);
}

// The flag is static, so it can still be read once the screen has been unloaded.
bool MatchEndScreen::CanCheckQuests() { return std::exchange(_canCheckQuests, false); }

void MatchEndScreen::Enabling() {
  ListenWhileEnabled(MenuHandler::OnOpenMenu, &MatchEndScreen::OnMenuOpened);
  ListenWhileEnabled(TrophyRoadUI::OnTrophyRoadOpened, &MatchEndScreen::OnTrophyRoadOpened);
  ListenWhileEnabled(TimedChestSlot::OnSlotClicked, &MatchEndScreen::OnChestSlotClicked);
  // Has to be listening before GiveMatchReward, as the granted trophies can bring a trophy road
  // reward within reach.
  ListenWhileEnabled(TrophyRoadManager::OnTrophyRoadRewardAvailable,
                     &MatchEndScreen::TrophyRoadRewardCameAvailable);
}

void MatchEndScreen::FirstFrame() {
  FindCurrencyCanvas();
  LoadCharacterImages();
  LoadRewards();
}

void MatchEndScreen::LoadCharacterImages() const {
  const auto show = [](const Ref<Image>& image, ItemIds item, bool blue) {
    // The second pictures are optional fields, so the image may be empty.
    if (image) ShowIcon(image, GameWrapper::Instance()->GetMatchmakingItemIcon(item, blue));
  };
  show(_playerCharacterImage1, MatchData::playerItem1, true);
  show(_playerCharacterImage2, MatchData::playerItem2, true);
  show(_opponentCharacterImage1, MatchData::opponentItem1, false);
  show(_opponentCharacterImage2, MatchData::opponentItem2, false);
}

Task<> MatchEndScreen::LoadRewards() {
  try {
    co_await RunSequence();
  } catch (const std::exception& failure) {
    Recover(failure.what());
  }
}

Task<> MatchEndScreen::RunSequence() {
  // Touches stay blocked until FinishSequence or HighlightTutorialChest lets them through; after
  // an exception, Recover does.
  GuardTouches(true);
  const bool onePlayer = PlayModeSwitch::selectedPlayModeIs1P;
  const Ref<MatchEndPopup> result = onePlayer ? OpenOnePlayerResult() : OpenTwoPlayerResult();
  result->Setup(fmt::format("{} - {}", MatchData::playerScore, MatchData::opponentScore),
                MatchData::playerWon, MatchData::forfeit);
  if (onePlayer) co_await GiveMatchReward();
  ShowResult();
  SetButtonsInteractable(false);
  co_await RealSeconds(kClaimDelaySeconds);
  if (onePlayer) co_await _rewardPopup->OnClickClaimAsync(false);

  // Read after the claim, so that a step unlocked by the grant or the claim counts. The trophy
  // road waits for the popups to close, hence the forced return.
  if (_newAutoClaimRewardsAvailable) {
    TrophyRoadManager::Instance()->OpenTrophyRoadAfterPopups();
    forceClose = true;
  }
  BindButtons();
  // The quest button leaves the same way as the menu button.
  result->AddButtonBehavior([screen = Ref<MatchEndScreen>(this)] { screen->PressMenu(); });
  SetButtonsInteractable(!forceClose);

  // With a chest highlighted, the click on it calls FinishSequence, so it must not run here as
  // well.
  if (!HighlightTutorialChest()) {
    if (forceClose) co_await RealSeconds(kForceCloseDelaySeconds);
    FinishSequence();
  }
  if (std::exchange(_askForReview, false)) ReviewManager::Instance()->AskForReview();
}

Ref<MatchEndPopup> MatchEndScreen::OpenOnePlayerResult() {
  CountOnePlayerMatch();
  _popup = _matchEndRewardPopupOpener->OpenPopup();
  _rewardPopup = _popup->Owner().Get<RewardPopup>();
  // CountOnePlayerMatch has already run, so this match is included: the tenth one gives 10 >= 10.
  // The answer is just noted here, and RunSequence asks at its very end.
  _askForReview =
      ProgressionManager::Instance()->GetCurrentProgression(kMatchesPlayed) >= kMatchesBeforeReview &&
      MatchData::playerWon && ReviewManager::Instance()->OkToShowAskForReview();
  return _popup->Owner().Get<MatchEndPopup>();
}

Ref<MatchEndPopup> MatchEndScreen::OpenTwoPlayerResult() {
  ProgressionManager::Instance()->UpdateProgression(ProgressionIds::PlayLocal2p, 1, "Game", "MatchEnd2P");
  _popup = _matchEndRewardPopupOpener2P->OpenPopup();
  return _popup->Owner().Get<MatchEndPopup>();
}

Task<> MatchEndScreen::GiveMatchReward() {
  const Shared<RewardConfigScriptable> reward = RewardOfMatch();
  if (reward->giveTimedChest && CurrentTutorialStage() == kTutorialChestStep &&
      TimedChestManager::Instance()->NumberOfChestsGiven() == 0) {
    // Replaces the reward's own gems and adds nothing to them: 3 would become 10. It applies to
    // the first chest given, at the tutorial's chest step.
    reward->gems = kFirstChestGems;
  }
  // Both changes to the reward come before GiveRewards and LoadRewards, so the grant and the popup
  // agree: 30 trophies under the boost are 60 in both.
  if (TimeManager::Instance()->IsTrophyBoostActive()) reward->trophies *= 2;

  // Subscribed ahead of the grant, whose xp can raise the stage; FinishSequence unsubscribes.
  Listen(PlayerProfileManager::OnStageUpdated, &MatchEndScreen::OnStageUpdated);
  // Has to be set before GiveRewards. Afterwards it would overwrite a true that OnStageUpdated had
  // set during the grant, and the xp to be tested would already have been given.
  forceClose = MustReturnToMenu(*reward);
  const auto packs = InventoryManager::Instance()->GiveRewards(reward, "Game", "MatchEnd");
  _rewardsGiven = true;
  co_await _rewardPopup->LoadRewards(reward, packs);
}

bool MatchEndScreen::HighlightTutorialChest() {
  const Ref<TimedChestManager> chests = TimedChestManager::Instance();
  // On false, the caller finishes the sequence itself.
  if (CurrentTutorialStage() != kTutorialChestStep || !chests->IsTimedChestViewAvailable()) return false;
  const int slot = chests->GetAnyChest();
  if (slot <= 0 || !chests->GetChest(slot)) return false;
  // FinishSequence hasn't run yet, so the blocker must go here or the chest couldn't be clicked.
  GuardTouches(false);
  Highlighter::Instance()->HighlightItem(
      _chestsParent->GetInChildren<TimedChestView>()->GetChestFromSlot(1),
      [screen = Ref<MatchEndScreen>(this)] { screen->OnTutorialChestClicked(); }, true);
  return true;
}

// Ends the sequence that RunSequence left open when it highlighted the chest.
void MatchEndScreen::OnTutorialChestClicked() {
  FinishSequence();
  Highlighter::ResetHighlight();
  TutorialManager::Instance()->SetTutorialStage(TutorialStepIds::Step26);
}

void MatchEndScreen::FinishSequence() {
  GuardTouches(false);
  if (forceClose) PressMenu();
  _canCheckQuests = !forceClose;
  // Nothing reads forceClose after this point, so a later stage change has no need to set it.
  PlayerProfileManager::OnStageUpdated.Unsubscribe(this, &MatchEndScreen::OnStageUpdated);
}

void MatchEndScreen::OnMenuOpened(MenuIds menu) {
  // The screen lies over the main menu, so opening that one is no reason to leave.
  if (menu != MenuIds::Main) Start(WaitForRewardsAndClose());
}

void MatchEndScreen::TrophyRoadRewardCameAvailable(int id, const std::string&, const std::string&) {
  const TrophyRoadRewardInfo* step = Config<TrophyRoadConfigScriptable>()->TryGetRewardInfo(id);
  // Just noted here; RunSequence acts on it after the claim. An unknown id gives no step and
  // changes nothing.
  if (step && step->autoClaim) _newAutoClaimRewardsAvailable = true;
}

// Waits for the grant so that leaving can't cut it off. Several events may each start this
// routine, and the _leaving check lets one press through.
Routine MatchEndScreen::WaitForRewardsAndClose() {
  co_await Until([this] { return _rewardsGiven; });
  PressMenu();
}

void MatchEndScreen::LeaveForMenu() {
  Start(OpenTheCurtains(_curtainDelay));
  // A sequence that failed before its popup opened has no body to move, and MoveAway needs an
  // object to measure. The curtains then open alone.
  if (_popup) Start(ScaleButtonsAndPopupAway());
}

Routine MatchEndScreen::OpenTheCurtains(float delayInSeconds) {
  // Raised ahead of the delay, so listeners hear of it when the leaving starts and not when the
  // curtains first move.
  curtainOpenEvent.Raise();
  if (delayInSeconds > 0) co_await RealSeconds(delayInSeconds);
  // The test does the moving: each check draws the curtains one step further. At speed 1 and 60
  // frames a second a step is 1/60 of the width, so from 0 it takes about 36 frames to reach -0.6.
  while (PartCurtains(_leftSideCurtains, _rightSideCurtains, _curtainOpeningSpeed * GameTime::Delta()) >
         kCurtainsOpenAt) {
    co_await NextFrame();
  }
  CloseScene();
}

Routine MatchEndScreen::ScaleButtonsAndPopupAway() {
  // The buttons and the chests go down on their own while the popup goes up. Just the popup's move
  // is awaited, because the popup is destroyed after it.
  Start(MoveAway(_buttonTime, _buttonsOutCurve, _buttons, -kUp, _buttonDelay));
  Start(MoveAway(_chestsTime, _chestsOutCurve, _chestsParent, -kUp, _chestsDelay));
  co_await MoveAway(_popupTime, _popupOutCurve, PopupBody(), kUp, _popupDelay);
  if (_popup) _popup->Destroy();
}

Routine MatchEndScreen::MoveAway(float time, Curve curve, Ref<SceneObject> toMoveAway, Vec3 direction,
                                 float delayInSeconds) {
  // Turns the height from canvas units into world units, in which Position is given. If 100 canvas
  // units made one world unit, a height of 500 would be 5, and the way 5.5.
  const float height = UiRect::Of(*toMoveAway).LocalRect().Size().y / Canvas::kUnitsPerWorldUnit;
  const Vec3 way = direction * height * kMoveAwayDistance;
  const Vec3 start = toMoveAway->Position();
  if (delayInSeconds > 0) co_await RealSeconds(delayInSeconds);
  for (float elapsed = 0; elapsed < time && toMoveAway; elapsed += GameTime::Delta()) {
    // Each place is worked out from the start and not from the last frame, so uneven frames add up
    // to no error.
    toMoveAway->SetPosition(start + way * curve.Evaluate(elapsed / time));
    co_await NextFrame();
  }
  // The loop ends before the curve's last point, so the full way is set here. A curve that doesn't
  // end at 1 would show a jump.
  if (toMoveAway) toMoveAway->SetPosition(start + way);
}

}  // namespace Pelorix
