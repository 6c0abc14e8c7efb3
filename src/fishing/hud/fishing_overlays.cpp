/*
 * Places and switches what is drawn over the world, mostly in answer to events from the rod, the
 * catch, the duels and the menu, which it hears while enabled. World points become canvas points
 * through ToCanvas for the spot message and the coins, while the followers are handed the canvas,
 * the camera and a target to hang over. The duel hint has two states: a flag says that it is
 * wanted, and its object says whether it is on the screen, so a catch can put it aside without
 * losing it. The bubble's challenger is kept from showing to hiding, and the accept click reads
 * it.
 */
#include "fishing/hud/fishing_overlays.h"

#include "duels/ai/ai_character.h"
#include "duels/ai/ai_character_spawner.h"
#include "duels/duel/duel_lure_switch_menu.h"
#include "duels/duel/duel_manager.h"
#include "engine/animation/tween.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "fishing/catching/fishing_manager.h"
#include "fishing/hud/ui_character_info.h"
#include "fishing/hud/ui_message.h"
#include "fishing/islands/bridge.h"
#include "fishing/islands/ui_bridge_info.h"
#include "fishing/minigame/catching_ui.h"
#include "fishing/player/player_character.h"
#include "fishing/rod/lure_base.h"
#include "fishing/rod/rod.h"
#include "fishing/spots/active_spot.h"
#include "fishing/state/fishing_game_manager.h"
#include "framework/bootstrap/game_bootstrapper.h"
#include "framework/cameras/canvas_world_camera_helper.h"
#include "framework/localization/localization_manager.h"
#include "framework/motion/scale_routines.h"
#include "framework/tutorial/tutorial_manager.h"
#include "framework/tweens/tween_object.h"
#include "framework/widgets/ui_follower.h"
#include "menus/hub/main_menu_overlay_ui_handler.h"
#include "menus/hub/nav_button_simple.h"

namespace Pelorix {

namespace {

constexpr float kTinyCoinScale = 0.01f;
// A coin grows for this share of its flight, and shrinks for the rest.
constexpr float kCoinGrowingShare = 0.4f;

// Runs three tweens on one coin, all held back by the same delay. With a flight of 1 second it
// grows from 0 to 0.4 and shrinks from 0.4 to 1, so the two scale tweens follow each other and
// never pull at the size together. The move lasts the whole flight, which is why its completion is
// the one that destroys the coin. Until the delay is over the coin already lies at its start, at
// the tiny scale.
void FlyCoin(const Ref<SceneObject>& coin, const Vec3& to, float seconds, float delay) {
  const float growing = kCoinGrowingShare * seconds;
  coin->SetLocalScale(Vec3(kTinyCoinScale));
  coin->SetActive(true);
  Tween::MoveLocal(coin, to, seconds).SetDelay(delay).SetEase(Ease::InOutSine).OnComplete([coin] {
    coin->Destroy();
  });
  Tween::Scale(coin, Vec3(1), growing).SetDelay(delay).SetEase(Ease::OutSine);
  Tween::Scale(coin, Vec3(kTinyCoinScale), seconds - growing).SetDelay(delay + growing).SetEase(Ease::InSine);
}

}  // namespace

REGISTER_TYPE(FishingOverlays);

void FishingOverlays::Describe(Type<FishingOverlays>& type) {
  type.Base<SingletonBase>()
      .Field("_bridges", &FishingOverlays::_bridges)
      .Field("_uiBridgeInfos", &FishingOverlays::_uiBridgeInfos)
      .Field("_bridgeInfoCovers", &FishingOverlays::_bridgeInfoCovers)
      .Field("_playerUIMessage", &FishingOverlays::_playerUIMessage)
      .Field("_tutorialMessage", &FishingOverlays::_tutorialMessage)
      .Field("_tutorialMessageLabel", &FishingOverlays::_tutorialMessageLabel)
      .Field("_activeSpotMessage", &FishingOverlays::_activeSpotMessage)
      .Field("_playerBoosterIcon", &FishingOverlays::_playerBoosterIcon)
      .Field("_matchMakingUI", &FishingOverlays::_matchMakingUI)
      .Field("_matchMakingUIOpponentName", &FishingOverlays::_matchMakingUIOpponentName)
      .Field("_matchMakingUIOpponentTrophies", &FishingOverlays::_matchMakingUIOpponentTrophies)
      .Field("_fishHPMeter", &FishingOverlays::_fishHPMeter)
      .Field("_fishShopIndicator", &FishingOverlays::_fishShopIndicator)
      .Field("_playerFollowers", &FishingOverlays::_playerFollowers)
      .Field("_uiCoinPrefab", &FishingOverlays::_uiCoinPrefab)
      .Field("_uiCoinGroup", &FishingOverlays::_uiCoinGroup)
      .Field("_characterInfoPrefab", &FishingOverlays::_characterInfoPrefab)
      .Field("_characterInfoGroup", &FishingOverlays::_characterInfoGroup)
      .Field("_canvas", &FishingOverlays::_canvas)
      .Optional("_camera", &FishingOverlays::_camera)
      .Optional("_playerTransform", &FishingOverlays::_playerTransform)
      .Optional("_fishShop", &FishingOverlays::_fishShop)
      .Action("OnMatchMakingAcceptClicked", &FishingOverlays::OnMatchMakingAcceptClicked);
}

void FishingOverlays::ShowMenu(MenuIds menu) {
  if (const auto& overlayMenu = FishingGameManager::Instance()->MainMenuUIHandler())
    overlayMenu->ShowMenu(menu);
}

void FishingOverlays::RefreshIndicators() {
  _fishShopIndicator->Owner().SetActive(FishingGameManager::Instance()->IsFishBagFull());
}

// No booster and a booster without a perk are treated alike: the icon goes off, and the banner
// gets no new text.
void FishingOverlays::ActivateIslandBoost() {
  const IslandBooster* booster = FishingGameManager::Instance()->GetActiveIslandBooster();
  const bool hasPerk = booster && booster->IslandPerk != IslandPerk::None;
  _playerBoosterIcon->Owner().SetActive(hasPerk);
  if (!hasPerk) return;
  _playerBoosterIcon->SetSprite(booster->Icon);
  _playerUIMessage->ShowIslandPerkText(*booster);
}

void FishingOverlays::ActiveSpotCollision(const Vec3& position) {
  _activeSpotMessage->SetActive(true);
  // A spot at the screen's edge would cut the words in two.
  const float reach = (_canvas->Area().Size().x - UiRect::Of(*_activeSpotMessage).Size().x) / 2;
  // With a canvas 1080 wide and a message 400 wide, reach is (1080 - 400) / 2 = 340, so a spot at
  // x = 500 gets its message at x = 340. Only the sideways place is limited; the height is the
  // spot's own.
  const Vec3 place = ToCanvas(position);
  _activeSpotMessage->SetLocalPosition({Clamp(place.x, -reach, reach), place.y, 0});
}

// The challenger must not be null, since its name and trophies are read at once. The follower gets
// its target before the bubble opens, so that it does not grow over the previous challenger.
void FishingOverlays::ShowMatchmakingUI(const Ref<AICharacter>& challenger, const Ref<SceneObject>& target) {
  _activeMatchMakingAICharacter = challenger;
  _matchMakingUIOpponentName->SetText(challenger->Name());
  _matchMakingUIOpponentTrophies->SetText(ToText(challenger->Trophies()));
  _matchMakingUI->Setup(_canvas, _camera, target);
  AnimateBubble(true);
}

// The challenger is dropped at once, not when the bubble has shrunk, so a click during that last
// tenth of a second finds nobody and does nothing.
void FishingOverlays::HideMatchmakingUI() {
  _activeMatchMakingAICharacter = nullptr;
  AnimateBubble(false);
}

void FishingOverlays::OnMatchMakingAcceptClicked() {
  // A copy, so that the duel is still accepted if moving the tutorial on leads to the bubble being
  // hidden, which clears the member.
  const Ref<AICharacter> challenger = _activeMatchMakingAICharacter;
  if (!challenger) return;
  if (CurrentTutorialStage() == TutorialStepIds::Step19) {
    TutorialManager::Instance()->SetTutorialStage(TutorialStepIds::Step20);
  }
  challenger->AcceptDuel();
}

// Both ends are turned into canvas points once, before the loop, so a camera that moves later does
// not bend the flight. All the coins are created right away and differ in their delay: 5 coins
// with a spacing of 0.1 and a flight of 1 second start at 0 to 0.4, and the last lands at 1.4. An
// amount of zero or less creates none.
void FishingOverlays::ShowFlyingUICoinParticles(const Vec3& startWorldPosition, const Vec3& endWorldPosition,
                                                int amount, float flyDuration, float spacing,
                                                float startSpread) {
  const Vec3 from = ToCanvas(startWorldPosition);
  const Vec3 to = ToCanvas(endWorldPosition);
  for (int i = 0; i < amount; ++i) {
    const Ref<SceneObject> coin = Instantiate(_uiCoinPrefab, _uiCoinGroup);
    const Vec3 scatter{Random::Range(-startSpread, startSpread), Random::Range(-startSpread, startSpread), 0};
    coin->SetLocalPosition(from + scatter);
    FlyCoin(coin, to, flyDuration, static_cast<float>(i) * spacing);
  }
}

void FishingOverlays::ShowFlyingUICoinParticlesFromPlayer(const Vec3& endWorldPosition, int amount,
                                                          float flyDuration, float spacing,
                                                          float startSpread) {
  ShowFlyingUICoinParticles(_playerTransform->Position(), endWorldPosition, amount, flyDuration, spacing,
                            startSpread);
}

void FishingOverlays::ShowTutorialMessage(const std::string& text) {
  if (!TutorialManager::Instance()->IsTutorialCompleted()) return;
  _tutorialMessageLabel->SetText(text);
  // The flag has to be set before the next call, which does nothing without it.
  _tutorialMessageVisible = true;
  SetTutorialMessageVisible();
}

// Drops the flag as well, so the end of the next attempt does not bring the hint back.
void FishingOverlays::HideTutorialMessage() {
  SetTutorialMessageHidden();
  _tutorialMessageVisible = false;
}

void FishingOverlays::OnAwake() {
  for (const auto& follower : _playerFollowers) follower->Setup(_canvas, _camera, _playerTransform);
  _fishShopIndicator->Setup(_canvas, _camera, _fishShop);
}

// The aim's line, and once the float is down the line out to it, run from the player to their end. Where that
// lies higher on the screen than his head, the line passes where the tag and the banner hang over him, and
// they hang under his feet instead. The lure flies high over him, every way: meanwhile they stand aside, and
// then come back where the aim put them, since it lands where the aim ended. So they never cross the line.
// While a fish is on they stand aside too, as the tag does, clear of the catching game and of where the fish
// drags the float.
void FishingOverlays::LateFrame() {
  // Both are optional fields, and without either there is no line on the screen to judge.
  if (!_playerTransform || !_camera) return;
  if (!_rod) _rod = Scenes::Find<Rod>();
  std::optional<Vec3> end;
  if (const Ref<SceneObject> lure = Rod::GetCurrentLure()) {
    const Ref<LureBase> thrown = lure->Get<LureBase>();
    // A lure without a LureBase counts as still flying. Standing aside ends the frame's work here,
    // so the followers keep the place that was last chosen for them.
    const bool aside = !thrown || !thrown->HasLanded() || thrown->HasFishOn();
    for (const auto& follower : _playerFollowers) follower->StandAside(aside);
    if (aside) return;
    end = thrown->FloatPosition();
  } else {
    for (const auto& follower : _playerFollowers) follower->StandAside(false);
    if (_rod) end = _rod->ShownAimEnd();
  }
  // Metres above the feet, where the tag and the banner's first place hang.
  constexpr float kOverTheHead = 2.3f;
  const Vec3 head = _playerTransform->Position() + kUp * kOverTheHead;
  // Compared on the screen and not in the world, because a point far off on the water can be drawn
  // above the head while lying below it. Without an end, as when there is no rod yet, this is
  // false and the followers take their first place.
  const bool lineRunsUp = end && _camera->WorldToViewport(*end).y > _camera->WorldToViewport(head).y;
  for (const auto& follower : _playerFollowers) follower->UseSecondPlace(lineRunsUp);
}

void FishingOverlays::Enabling() {
  ListenWhileEnabled(PlayerCharacter::OnPlayerInitialized, &FishingOverlays::OnPlayerInitialized);
  ListenWhileEnabled(NavButtonSimple::OnNavButtonClicked, &FishingOverlays::OnNavButtonClicked);
  ListenWhileEnabled(ActiveSpot::OnPlayerLureEntered, &FishingOverlays::ActiveSpotCollision);
  ListenWhileEnabled(FishingManager::OnCatchingStart, &FishingOverlays::OnCatchingStart);
  ListenWhileEnabled(CatchingUI::OnCatchInfoOpened, &FishingOverlays::SetTutorialMessageHidden);
  // Closing the catch panel and losing the fish both end the attempt, and so does the end key.
  ListenWhileEnabled(Rod::OnFishingEnded, &FishingOverlays::SetTutorialMessageVisible);
  ListenWhileEnabled(AICharacterSpawner::OnCharacterCreated, &FishingOverlays::OnCharacterCreated);
  ListenWhileEnabled(DuelLureSwitchMenu::OnDuelSwitchLureTimerEnded,
                     &FishingOverlays::OnDuelSwitchLureTimerEnded);
  ListenWhileEnabled(DuelLureSwitchMenu::OnLureChanged, &FishingOverlays::OnDuelLureChanged);
  ListenWhileEnabled(DuelManager::OnDuelStart, &FishingOverlays::OnDuelStart);
  ListenWhileEnabled(DuelManager::OnDuelLoadResults, &FishingOverlays::HideTutorialMessage);
  ListenWhileEnabled(DuelManager::OnDuelEnd, &FishingOverlays::OnDuelEnd);
  // Nothing here listens for changes of the bag, so the marker catches up when this is enabled,
  // after a duel, and whenever RefreshIndicators is called from outside.
  RefreshIndicators();
}

void FishingOverlays::OnPlayerInitialized() {
  // The shorter list decides: with 5 bridges and 4 infos, four pairs are linked and the fifth
  // bridge gets no info from here.
  for (size_t i = 0; i < std::min(_bridges.size(), _uiBridgeInfos.size()); ++i) {
    _bridges.at(i)->SetBridgeInfo(_uiBridgeInfos.at(i));
    _uiBridgeInfos.at(i)->SetTarget(_bridges.at(i)->Lock());
    _uiBridgeInfos.at(i)->KeepClearOf(_bridgeInfoCovers);
  }
}

void FishingOverlays::OnCharacterCreated(const Ref<AICharacter>& fisher) {
  const auto tag = Instantiate(_characterInfoPrefab, _characterInfoGroup)->Get<UICharacterInfo>();
  tag->Setup(_canvas, _camera, fisher->Owner(), fisher->Name());
  tag->ShowFlag(fisher->Nationality());
}

void FishingOverlays::OnNavButtonClicked(const Ref<NavButtonSimple>& button) { ShowMenu(button->MenuId()); }

// The meter is tied to the current lure at each catch, and before it is switched on, so that it
// does not show up over the target of an earlier catch. The hint is only put aside; its flag stays
// for the end of the attempt.
void FishingOverlays::OnCatchingStart() {
  SetTutorialMessageHidden();
  _fishHPMeter->Setup(_canvas, _camera, Rod::GetCurrentLure());
  _fishHPMeter->Owner().SetActive(true);
}

// The market marker goes off even if the bag is full. OnDuelEnd asks for the bag's state again and
// so brings it back when it is still needed.
void FishingOverlays::OnDuelStart() {
  _fishShopIndicator->Owner().SetActive(false);
  GameBootstrapper::SetScreen("Duel");
}

void FishingOverlays::OnDuelEnd() {
  RefreshIndicators();
  GameBootstrapper::SetScreen("Main Menu");
  HideTutorialMessage();
}

// A hint that is already on the screen keeps its words.
void FishingOverlays::OnDuelSwitchLureTimerEnded() {
  if (!_tutorialMessage->Owner().IsActiveSelf()) ShowTutorialMessage(Localize("loc_tutorialstep22"));
}

void FishingOverlays::OnDuelLureChanged() {
  if (_tutorialMessage->Owner().IsActiveSelf()) HideTutorialMessage();
}

void FishingOverlays::SetTutorialMessageHidden() { _tutorialMessage->Owner().SetActive(false); }

void FishingOverlays::SetTutorialMessageVisible() {
  // The rod's attempts end with or without a hint, so most of the work of this check is to keep an
  // old text from popping up after an ordinary attempt.
  if (!_tutorialMessageVisible) return;
  _tutorialMessage->Owner().SetActive(true);
  _tutorialMessage->Animate(TweenAnimation::TYPE::PULSE);
}

// A shrinking that ran on would hide the next challenger's bubble.
void FishingOverlays::AnimateBubble(bool show) {
  _bubbleAnimation.Stop();
  _bubbleAnimation = Start(MatchMakingUISizeAnimation(show));
}

// Hiding shrinks to nothing first and switches the object off afterwards, or the shrinking would
// not be seen. Showing starts from zero even if a half-finished shrinking was stopped, and sets
// that size before the object goes on, so the bubble does not flash up at its old size.
// AnimateBubble keeps the handle, so one of the two runs at a time.
Routine FishingOverlays::MatchMakingUISizeAnimation(bool show) {
  const Ref<SceneObject> bubble = _matchMakingUI->Owner();
  if (!show) {
    co_await AnimateSize(bubble, 0, 0.1f);
    co_return bubble->SetActive(false);
  }
  bubble->SetLocalScale(Vec3(0));
  bubble->SetActive(true);
  co_await AnimateSize(bubble, 1, 0.2f);
  co_await PulseAnimation(bubble, 1.05f, 0.95f, 3);
}

// The camera is an optional field but is dereferenced here, so it must be set before a spot
// message or a coin is placed.
Vec3 FishingOverlays::ToCanvas(const Vec3& worldPosition) const {
  return CanvasWorldCameraHelper::WorldToCanvasPosition(_canvas->Area(), worldPosition, *_camera);
}

}  // namespace Pelorix
