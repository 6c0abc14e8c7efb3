/*
 * Leads the player through the tutorial: a change of stage sets what is shown and allowed, and
 * events of the game move the stage on. Enabling removes the tutorial if it is completed, and
 * otherwise subscribes and lets EnableTimer choose, one frame later, the stage to resume from.
 * From then on stage changes arrive in OnTutorialChanged, which sets the message, buttons,
 * freedoms, finger and arrow. Most handlers first check the current stage, so the same event
 * outside its lesson does nothing. The duel opponent, the pending message close and the claimed
 * chest are remembered between events.
 */
#include "duels/tutorial/fishing_game_tutorial_listener.h"

#include "duels/ai/ai_character.h"
#include "duels/ai/ai_character_spawner.h"
#include "duels/duel/duel_end_screen.h"
#include "duels/duel/duel_manager.h"
#include "duels/screens/reward_popup.h"
#include "engine/core/format.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "fishing/catching/fishing_manager.h"
#include "fishing/markets/fish_market.h"
#include "fishing/minigame/catching_ui.h"
#include "fishing/player/nav_mesh_character_controller.h"
#include "fishing/player/player_character.h"
#include "fishing/player/target_group_cam.h"
#include "fishing/rod/lure.h"
#include "fishing/rod/rod.h"
#include "fishing/state/fishing_game_manager.h"
#include "framework/highlight/highlighter.h"
#include "framework/localization/localization_manager.h"
#include "framework/tutorial/tutorial_collider_object.h"
#include "framework/tutorial/tutorial_manager.h"
#include "framework/tutorial/tutorial_ui_object.h"
#include "framework/tweens/tween_object.h"
#include "framework/widgets/ui_follower.h"
#include "gamedata/inventory/inventory_manager.h"
#include "gamedata/registry/game_wrapper.h"
#include "menus/hub/popup_menu_base.h"
#include "menus/hub/slide_menu.h"
#include "menus/inventory/inventory_menu_lures.h"
#include "progression/chests/timed_chest_manager.h"
#include "progression/chests/timed_chest_slot.h"
#include "progression/trophyroad/trophy_road_manager.h"
#include "progression/trophyroad/trophy_road_ui.h"

namespace Pelorix {
namespace {

using enum TutorialStepIds;

const Vec3 kDuelPoint(12.5f, 0, -7.2f);
constexpr int kTutorialChestSlot = 1;

// Where the finger taps, in UI units from its anchor. The screens are laid out to match.
const Vec2 kLureButtonOffset(140, 150);
const Vec2 kLureCardOffset(-100, 600);
const Vec2 kTrophiesOffset(-175, -25);
const Vec2 kRoadCloseOffset(30, 135);
const Vec2 kChallengeOffset(-40, 185);
const Vec2 kChestOffset(-50, -225);
const Vec2 kUpgradeOffset(-100, 0);

// What the player may do during a stage.
struct Freedom {
  bool fishing = false;
  bool movement = false;
  bool allowCanvasAlphaChange = false;
};

// What a stage does not name stays false, so Step12 gives movement alone and a stage that is not
// listed, such as Step14, gives nothing.
Freedom TutorialStepGating(TutorialStepIds step) {
  switch (step) {
    case Step1:
    case Step6:
      return {.fishing = true};
    case Step4:
      return {.allowCanvasAlphaChange = true};
    case Step11:
      return {.movement = true, .allowCanvasAlphaChange = true};
    case Step12:
      return {.movement = true};
    case Step13:
    case Step16:
    case Step21:
    case Step28:
      return {.fishing = true, .movement = true, .allowCanvasAlphaChange = true};
    case Step23:
      return {.fishing = true, .movement = true};
    default:
      return {};
  }
}

// Nothing can be earned during that lesson, so it is left out when a damaged save cannot pay for it.
TutorialStepIds UpgradeLessonOrEnd() {
  const auto lure = GameWrapper::Instance()->GetItemConfig(InventoryMenuLures::kTutorialLure);
  // The answer depends on the inventory at the moment of the call, so it is asked anew each time
  // the lesson comes up.
  return InventoryManager::Instance()->CanUpgradeItemNow(*lure) ? Step27 : Step29;
}

bool HasTutorialChest() { return TimedChestManager::Instance()->GetChest(kTutorialChestSlot) != nullptr; }

// The chest lesson, unless the duel's chest is not there to be opened: a damaged save loses it.
TutorialStepIds ChestLessonOrNext() { return HasTutorialChest() ? Step26 : UpgradeLessonOrEnd(); }

// Where a lesson that was interrupted is taken up. Nothing for a stage that can simply be shown again.
std::optional<TutorialStepIds> TutorialRestartMap(TutorialStepIds stage) {
  // A stop at Step7 starts again from Step0, since the casting lessons build on one another.
  if (stage >= Step1 && stage <= Step10) return Step0;
  if (stage == Step15) return Step14;
  // Step18 follows from the opening of the trophy road, so Step17 asks for it to be opened again.
  if (stage == Step18) return Step17;
  // These stages come after the start of the duel, which Step19 sets up afresh.
  if (stage >= Step20 && stage <= Step23) return Step19;
  // This is the same choice that OnEndDuel makes, so a stop around the end of the duel leads to
  // the same lesson.
  if (stage == Step24 || stage == Step25) return ChestLessonOrNext();
  // With the chest in place Step26 matches no line here and is simply shown again.
  if (stage == Step26 && !HasTutorialChest()) return UpgradeLessonOrEnd();
  if (stage >= Step28 || (stage == Step27 && UpgradeLessonOrEnd() == Step29)) return Step29;
  return std::nullopt;
}

bool IsAt(TutorialStepIds step) { return CurrentTutorialStage() == step; }

void MoveTo(TutorialStepIds step) { TutorialManager::Instance()->SetTutorialStage(step); }

void EndHighlightAndMoveTo(TutorialStepIds step) {
  // The old highlight goes first, so that this reset cannot wipe one that a listener puts up for
  // the new stage.
  Highlighter::ResetHighlight();
  MoveTo(step);
}

void OnTrophyRoadGameModeUnlocked(int, UnlockableGameModes mode, const std::string&, const std::string&) {
  if (mode == UnlockableGameModes::Duels) Highlighter::ResetHighlight();
}

}  // namespace

REGISTER_TYPE(FishingGameTutorialListener);

void FishingGameTutorialListener::Describe(Type<FishingGameTutorialListener>& type) {
  using Self = FishingGameTutorialListener;
  // What is read with Field is used below without a null test, as with _chests and _screenCover.
  // What is Optional is tested before use, by HasBubble, SetButtons or the finger methods, and a
  // new use has to do the same.
  type.Field("_tutorialCanvas", &Self::_tutorialCanvas)
      .Optional("_tutorialBubble", &Self::_tutorialBubble)
      .Optional("_tutorialBubbleTweenObject", &Self::_tutorialBubbleTweenObject)
      .Optional("_tutorialBubbleLabel", &Self::_tutorialBubbleLabel)
      .Field("_tutorialMovementFinger", &Self::_tutorialMovementFinger)
      .Optional("_tutorialTapFinger", &Self::_tutorialTapFinger)
      .Optional("_baitMenuButton", &Self::_baitMenuButton)
      .Optional("_rodMenuButton", &Self::_rodMenuButton)
      .Optional("_shopMenuButton", &Self::_shopMenuButton)
      .Optional("_dailyTournamentMenuButton", &Self::_dailyTournamentMenuButton)
      .Optional("_weeklyTournamentMenuButton", &Self::_weeklyTournamentMenuButton)
      .Optional("_powerups", &Self::_powerups)
      .Field("_chests", &Self::_chests)
      .Field("_chestsSlideMenu", &Self::_chestsSlideMenu)
      .Optional("_fishBag", &Self::_fishBag)
      .Field("_duelSwitchLureMenu", &Self::_duelSwitchLureMenu)
      .Field("_screenCover", &Self::_screenCover)
      .Field("_tutorialArrow", &Self::_tutorialArrow)
      .Field("_tutorialTargetFishMarket", &Self::_tutorialTargetFishMarket)
      .Field("_tutorialTargetBridge1", &Self::_tutorialTargetBridge1)
      .Field("_challengeView", &Self::_challengeView)
      .Field("_anchorTopLeft", &Self::_anchorTopLeft)
      .Field("_anchorTopCenter", &Self::_anchorTopCenter)
      .Field("_anchorTopRight", &Self::_anchorTopRight)
      .Field("_anchorCenterLeft", &Self::_anchorCenterLeft)
      .Field("_anchorCenter", &Self::_anchorCenter)
      .Field("_anchorCenterRight", &Self::_anchorCenterRight)
      .Field("_anchorBottomLeft", &Self::_anchorBottomLeft)
      .Field("_anchorBottomCenter", &Self::_anchorBottomCenter)
      .Field("_anchorBottomRight", &Self::_anchorBottomRight);
}

void FishingGameTutorialListener::Enabling() {
  // A completed tutorial leaves before anything is subscribed, so none of the handlers can run for
  // it.
  if (TutorialManager::Instance()->IsTutorialCompleted()) {
    ReleaseOpponent();
    _screenCover->SetActive(false);
    return DestroyTutorial();
  }
  ListenToTheGame();
  Start(EnableTimer());
}

// The change of stage is not among these events. EnableTimer subscribes to it a frame later, once
// it knows where to resume.
void FishingGameTutorialListener::ListenToTheGame() {
  using Self = FishingGameTutorialListener;
  ListenWhileEnabled(TutorialColliderObject::OnPlayerTriggerEnter, &Self::OnPlayerEnteredTutorialCollider);
  ListenWhileEnabled(Lure::OnLureGroundCollision, &Self::OnLureGroundCollision);
  ListenWhileEnabled(Rod::OnCastRefused, &Self::OnCastRefused);
  ListenWhileEnabled(FishingGameManager::OnFishInventoryChanged, &Self::OnFishInventoryChanged);
  ListenWhileEnabled(CatchingUI::OnTutorialSweetSpotEnter, &Self::OnTutorialSweetSpotEnter);
  ListenWhileEnabled(CatchingUI::OnTutorialSweetSpotExit, &Self::OnTutorialSweetSpotExit);
  ListenWhileEnabled(NavMeshCharacterController::OnInputActivated, &Self::OnInputActivated);
  ListenWhileEnabled(FishMarket::OnFishMarketEnter, &Self::OnFishMarketEnter);
  ListenWhileEnabled(TrophyRoadUI::OnTrophyRoadOpened, &Self::OnTrophyRoadOpened);
  ListenWhileEnabled(TrophyRoadUI::OnTrophyRoadClosed, &Self::OnTrophyRoadClosed);
  ListenWhileEnabled(TrophyRoadManager::OnTrophyRoadGameModeUnlocked, OnTrophyRoadGameModeUnlocked);
  ListenWhileEnabled(AICharacterSpawner::OnCharacterCreated, &Self::OnAICharacterCreated);
  ListenWhileEnabled(DuelEndScreen::OnDuelEndScreenClosed, &Self::OnEndDuel);
  ListenWhileEnabled(TimedChestSlot::OnSlotClicked, &Self::OnTimedChestSlotClicked);
  ListenWhileEnabled(TimedChestManager::OnChestRemoved, &Self::OnTimedChestRemoved);
  ListenWhileEnabled(RewardPopup::OnRewardsClosed, &Self::OnRewardsClosed);
  ListenWhileEnabled(InventoryMenuLures::OnTutorialHighlight, &Self::OnTutorialHighlight);
  ListenWhileEnabled(PopupMenuBase::OnPopupMenuClosed, &Self::OnPopupMenuClosed);
}

// It waits for the rest of the world to have had its first frame.
Routine FishingGameTutorialListener::EnableTimer() {
  co_await NextFrame();
  const TutorialStepIds stage = CurrentTutorialStage();
  const std::optional<TutorialStepIds> restart = TutorialRestartMap(stage);
  if (restart) OnTutorialStepReset.Raise(*restart);
  ListenWhileEnabled(TutorialManager::OnTutorialChanged, [this](TutorialStepIds step, TutorialStepIds old,
                                                                auto&&...) { OnTutorialChanged(step, old); });
  // A restart changes the stage, and the listener added just above carries it to
  // OnTutorialChanged. Without one there is no change to hear of, so the call is made directly,
  // with the same stage as old and new. A saved Step7 takes the first way to Step0, and a saved
  // Step12 the second.
  restart ? MoveTo(*restart) : OnTutorialChanged(stage, stage);
}

void FishingGameTutorialListener::DestroyTutorial() {
  // The canvas hangs on an object of its own, so destroying the owner of this component would not
  // be enough.
  _tutorialCanvas->Owner().Destroy();
  Owner().Destroy();
}

void FishingGameTutorialListener::OnTutorialChanged(TutorialStepIds tutorialStepId,
                                                    TutorialStepIds oldTutorialStepId) {
  // A stage without a row leaves the message and the buttons as the stage before had them.
  if (const auto* row = Config<TutorialUIObjectWrapperScriptable>()->TryToGetStep(tutorialStepId))
    SetStep(*row);
  // From Step29 on no limits are announced from here.
  if (tutorialStepId < Step29) {
    const Freedom freedom = TutorialStepGating(tutorialStepId);
    OnTutorialFishingEnabled.Raise(freedom.fishing);
    OnTutorialMovementEnabled.Raise(freedom.movement, freedom.allowCanvasAlphaChange);
  }
  BeginLesson(tutorialStepId, oldTutorialStepId);
  // The cover is on up to and including Step10.
  _screenCover->SetActive(tutorialStepId < Step11);
  ShowTheWay(tutorialStepId);
  // The manager is asked, and not the step, because it decides when the tutorial counts as
  // completed.
  if (TutorialManager::Instance()->IsTutorialCompleted()) Complete();
}

void FishingGameTutorialListener::SetStep(const TutorialUIObjectItem& step) {
  SetMessage(step);
  SetButtons(step);
}

// The old bubble is hidden in any case, so a stage without a message shows none. A pending close
// is stopped only when a new message takes its place. If none does, the earlier one runs on and
// can still move the stage.
void FishingGameTutorialListener::SetMessage(const TutorialUIObjectItem& step) {
  if (!HasBubble()) return;
  HideBubble();
  if (!step.ShowMessage) return;
  // The close that belongs to the message before would otherwise hide this one too early.
  _messageClosing.Stop();
  ShowBubble(step.MessageLocalizationKey);
  _tutorialBubbleTweenObject->Animate(TweenAnimation::TYPE::APPEAR);
  // With 0 the message stays until something else hides it.
  if (step.CloseMessageAfter > 0) _messageClosing = Start(MessageCloseTime(step));
}

void FishingGameTutorialListener::SetButtons(const TutorialUIObjectItem& step) {
  for (const auto& element : {_baitMenuButton, _rodMenuButton, _shopMenuButton, _dailyTournamentMenuButton,
                              _weeklyTournamentMenuButton, _powerups, _chests, _duelSwitchLureMenu}) {
    // Each element looks up its state by its own id, so the order of the list does not matter. The
    // optional ones may be null.
    if (element) element->SetState(step.GetUIObjectState(element->ObjectId()));
  }
}

// Starts what a stage needs beyond its row, mostly the place of the tap finger. Stages that fall
// to the default leave the finger as it is: Step21 keeps it hidden because Step20 hid it, and a
// new stage that should not show it has to join the hiding group.
void FishingGameTutorialListener::BeginLesson(TutorialStepIds step, TutorialStepIds oldStep) {
  switch (step) {
    case Step6:
      // After a cast on to the ground the spots are still there.
      if (oldStep != Step7 && oldStep != Step8) FishingManager::Instance()->CreateTutorialActiveSpot();
      return;
    case Step14:
    case Step22:
    case Step27:
      return ShowTapFinger(_anchorBottomLeft, kLureButtonOffset);
    case Step15:
      return ShowTapFinger(_anchorBottomCenter, kLureCardOffset);
    case Step17:
      return ShowTapFinger(_anchorTopCenter, kTrophiesOffset);
    case Step19:
      // If the opponent has not been created yet this does nothing, and OnAICharacterCreated
      // starts the duel later.
      StartTutorialDuel();
      return ShowTapFinger(_anchorCenter, kChallengeOffset);
    case Step26:
      _chestsSlideMenu->Open();
      // The chests move with the edge of the window, so the margin is added to the offset. The
      // finger is mirrored by request, because the test on the anchor only does so right of the
      // middle.
      return ShowTapFinger(_anchorTopCenter, kChestOffset + SideMargin(), true);
    case Step0:
    case Step16:
    case Step18:
    case Step20:
    case Step23:
    case Step28:
      return HideTapFinger();
    default:
      return;
  }
}

// This runs at each change of stage, so finger, arrow and camera target are switched off as soon
// as their stage is left. The arrow gets its target before it is shown. The camera target is
// removed at every stage but Step19, whether it had been added or not.
void FishingGameTutorialListener::ShowTheWay(TutorialStepIds step) {
  _tutorialMovementFinger->SetActive(step == Step11);
  const bool hasErrand = step == Step11 || step == Step12;
  if (hasErrand)
    _tutorialArrow->SetTarget(step == Step11 ? _tutorialTargetFishMarket : _tutorialTargetBridge1);
  _tutorialArrow->Owner().SetActive(hasErrand);
  step == Step19 ? TargetGroupCam::AddTarget(_challengeView) : TargetGroupCam::RemoveTarget(_challengeView);
}

// The listener and its canvas are not destroyed here. That happens when Enabling next finds the
// tutorial completed.
void FishingGameTutorialListener::Complete() {
  ReleaseOpponent();
  DuelManager::Instance()->TutorialCompleted();
  // The rows of the lessons may have locked this menu, so it is opened again here.
  _duelSwitchLureMenu->SetInteractable(true);
  OnTutorialCompleted.Raise();
}

// Only the message is shown again, while buttons, finger and freedoms stay as they are. The text
// is built anew, so a count in it is up to date, and the time until it closes starts over.
void FishingGameTutorialListener::Repeat() {
  if (const auto* row = Config<TutorialUIObjectWrapperScriptable>()->TryToGetStep(CurrentTutorialStage()))
    SetMessage(*row);
}

// All three parts are needed for a message. ShowBubble and HideBubble do not test them, so this
// has to hold before either is called.
bool FishingGameTutorialListener::HasBubble() const {
  return _tutorialBubble && _tutorialBubbleLabel && _tutorialBubbleTweenObject;
}

// The words may count the fish that the free fishing still asks for.
void FishingGameTutorialListener::ShowBubble(const std::string& localizationKey) {
  _tutorialBubbleLabel->SetText(FormatPattern(Localize(localizationKey), {CatchingUI::TutorialFishToGo()}));
  _tutorialBubble->SetActive(true);
}

void FishingGameTutorialListener::HideBubble() {
  _tutorialBubbleTweenObject->StopAnimation();
  _tutorialBubble->SetActive(false);
}

// The row is taken by value, because the routine goes on after its caller has returned.
Routine FishingGameTutorialListener::MessageCloseTime(TutorialUIObjectItem step) {
  co_await RealSeconds(step.CloseMessageAfter);
  HideBubble();
  // The player may have moved on during the wait, and the stage must not fall back. With Step3 as
  // the target, a player at Step2 is moved there, while one at Step4 only has the bubble hidden.
  if (step.OnMessageClosedChangeTutorialStep && CurrentTutorialStage() < step.MessageCloseTutorialStep) {
    MoveTo(step.MessageCloseTutorialStep);
  }
}

void FishingGameTutorialListener::ShowTapFinger(const Vec2& anchor, const Vec2& offset, bool fromTheLeft) {
  if (!_tutorialTapFinger) return;
  // Both anchors are the same point, so the offset is measured from it whatever the size of the
  // canvas.
  _tutorialTapFinger->SetAnchors(anchor, anchor);
  _tutorialTapFinger->SetAnchoredPosition(offset);
  // An anchor with x of 1 turns the finger round and one with 0.5 does not, unless fromTheLeft
  // asks for it.
  _tutorialTapFinger->Owner().SetLocalScale(Vec3(fromTheLeft || anchor.x > 0.5f ? -1 : 1, 1, 1));
  _tutorialTapFinger->Owner().SetActive(true);
}

void FishingGameTutorialListener::HideTapFinger() {
  if (_tutorialTapFinger) _tutorialTapFinger->Owner().SetActive(false);
}

// What a wide window adds on either side. The menus stay in its middle, and the chests go with its edge.
Vec2 FishingGameTutorialListener::SideMargin() const {
  // A canvas 2000 wide with a reference width of 1600 gives 200 on each side. At the reference
  // width the margin is 0.
  return {(_tutorialCanvas->Area().Size().x - _tutorialCanvas->ReferenceSize().x) / 2, 0};
}

// Both the start of Step19 and the arrival of the opponent lead here, and whichever comes second
// starts the duel. The player is put in place before the opponent begins.
void FishingGameTutorialListener::StartTutorialDuel() {
  if (!_tutorialDuelOpponent) return;
  PlayerCharacter::CharacterController()->SetAgentPosition(kDuelPoint);
  _tutorialDuelOpponent->StartTutorialDuel();
}

void FishingGameTutorialListener::ReleaseOpponent() {
  // The field is emptied before the call, so releasing twice is harmless: the second time finds
  // null and does nothing.
  if (const Ref<AICharacter> opponent = std::exchange(_tutorialDuelOpponent, nullptr)) {
    opponent->ClearTutorialOpponent();
  }
}

void FishingGameTutorialListener::OnPlayerEnteredTutorialCollider(const Ref<TutorialColliderObject>& area) {
  // An area marked None changes no stage.
  if (area->CollisionTutorialStepId() != None) MoveTo(area->CollisionTutorialStepId());
}

// Fishing is off once the lure is thrown, so the lesson goes back to its cast.
void FishingGameTutorialListener::OnLureGroundCollision() {
  // The two casting lessons share this handler: Step2 and Step3 go back to Step1, and Step7 and
  // Step8 to Step6.
  const bool firstCast = IsAt(Step2) || IsAt(Step3);
  if (!firstCast && !IsAt(Step7) && !IsAt(Step8)) return;
  // A close still pending could otherwise push the stage forward again while the player repeats
  // the cast.
  _messageClosing.Stop();
  MoveTo(firstCast ? Step1 : Step6);
}

// The marker missed the ripples: the captain asks again.
void FishingGameTutorialListener::OnCastRefused() {
  if (IsAt(Step6)) Repeat();
}

void FishingGameTutorialListener::OnFishInventoryChanged() {
  // The message is written again because the number of fish still to go may have changed.
  if (IsAt(Step13)) Repeat();
}

// Ends the pulse that OnTutorialSweetSpotExit began. If nothing is animating there is nothing to
// calm, so the bubble is left alone.
void FishingGameTutorialListener::OnTutorialSweetSpotEnter() {
  if (!HasBubble() || !_tutorialBubbleTweenObject->Animating()) return;
  _tutorialBubbleTweenObject->StopAnimation();
  // The pulse can stop in the middle of a swing, so the size is put back to 1.
  _tutorialBubble->SetLocalScale(Vec3(1));
  // Once more than one fish has been caught the bubble goes away instead of resting.
  if (FishingGameManager::Instance()->GetTotalFishCount() > 1) HideBubble();
}

void FishingGameTutorialListener::OnTutorialSweetSpotExit() {
  // A bubble that is already moving is left to go on, so that repeated exits do not restart its
  // pulse.
  if (!HasBubble() || _tutorialBubbleTweenObject->Animating()) return;
  ShowBubble("loc_tutorialstep3");
  _tutorialBubbleTweenObject->Animate(TweenAnimation::TYPE::PULSE);
}

void FishingGameTutorialListener::OnInputActivated() { _tutorialMovementFinger->SetActive(false); }

void FishingGameTutorialListener::OnFishMarketEnter() {
  // Only the bubble goes. The stage stays at Step11 until something else moves it.
  if (IsAt(Step11) && HasBubble()) HideBubble();
}

void FishingGameTutorialListener::OnTrophyRoadOpened() {
  if (IsAt(Step17)) EndHighlightAndMoveTo(Step18);
}

// The second half of the trophy road lesson: opening the road leads from Step17 to Step18, and
// closing it to Step19, where the duel is set up.
void FishingGameTutorialListener::OnTrophyRoadClosed() {
  if (IsAt(Step18)) EndHighlightAndMoveTo(Step19);
}

void FishingGameTutorialListener::OnAICharacterCreated(const Ref<AICharacter>& character) {
  if (!character->IsTutorialOpponent()) return;
  // The opponent is kept whatever the stage, as it may be created well before Step19 needs it.
  _tutorialDuelOpponent = character;
  if (IsAt(Step19)) StartTutorialDuel();
}

void FishingGameTutorialListener::OnEndDuel() {
  if (!IsAt(Step25)) return;
  // The opponent is let go before the stage moves on, since the lessons that follow do not use it.
  ReleaseOpponent();
  MoveTo(ChestLessonOrNext());
}

// The chests are opened to the player here, but the stage stays at Step26 until the rewards have
// been closed.
void FishingGameTutorialListener::OnTimedChestSlotClicked() {
  if (!IsAt(Step26)) return;
  Highlighter::ResetHighlight();
  _chests->SetState(TutorialUIObjectState::VisibleInteractable);
  HideTapFinger();
}

void FishingGameTutorialListener::OnTimedChestRemoved() {
  // This is remembered because the lesson ends only later, in OnRewardsClosed. Nothing below
  // clears it.
  if (IsAt(Step26)) _timedChestClaimed = true;
}

// In Step18 the finger returns, now at the place for closing the road. In Step26 closing a reward
// popup counts only after the chest is gone, so an earlier one does not end the lesson.
void FishingGameTutorialListener::OnRewardsClosed() {
  if (IsAt(Step18)) ShowTapFinger(_anchorBottomCenter, kRoadCloseOffset);
  if (IsAt(Step26) && _timedChestClaimed) EndHighlightAndMoveTo(UpgradeLessonOrEnd());
}

void FishingGameTutorialListener::OnTutorialHighlight() {
  // The anchor lies at the right edge but the menu stays in the middle, so the margin is taken
  // off. With a margin of 200 the finger stands 300 left of the anchor and not 100.
  if (IsAt(Step27)) ShowTapFinger(_anchorCenterRight, kUpgradeOffset - SideMargin());
}

void FishingGameTutorialListener::OnPopupMenuClosed(const Ref<PopupMenuBase>& menu) {
  // Other popups may close during Step28 without ending it. Only the lure menu counts.
  if (IsAt(Step28) && menu->MenuId() == MenuIds::Lures) MoveTo(Step29);
}

}  // namespace Pelorix
