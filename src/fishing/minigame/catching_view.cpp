/*
 * Runs the part of a catching game that does not depend on its rules, and leaves the rest to a
 * derived class. A bite from FishingManager is passed to OnCatchingStart with the species on the
 * line. The derived game can pace itself by BaseDuration and PlayerSpeed, poll IsReeling, and
 * finish through LandFish and RevealCatch. The end of fishing runs OnFishingEnded, which hides
 * both panels and stops the routines, so that the next bite starts afresh.
 */
#include "fishing/minigame/catching_view.h"

#include "duels/duel/duel_manager.h"
#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/ui/text.h"
#include "fishing/catching/fishing_manager.h"
#include "fishing/config/fish_config_scriptable.h"
#include "fishing/config/fish_wrapper_scriptable.h"
#include "fishing/fish/fish.h"
#include "fishing/hud/input_event_manager.h"
#include "fishing/minigame/catch_panel.h"
#include "fishing/rod/rod.h"
#include "fishing/state/fishing_game_manager.h"
#include "framework/motion/scale_routines.h"

namespace Pelorix {

void CatchingView::Describe(Type<CatchingView>& type) {
  type.Field("_catchingMinTime", &CatchingView::_catchingMinTime)
      .Field("_catchingMaxTime", &CatchingView::_catchingMaxTime)
      .Field("_catchMeter", &CatchingView::_catchMeter)
      .Field("_catchInfo", &CatchingView::_catchInfo)
      .Field("_catchText", &CatchingView::_catchText)
      .Field("_catchPanel", &CatchingView::_catchPanel)
      .Field("_messageText", &CatchingView::_messageText);
}

void CatchingView::OnFishingEnded() {
  _catchMeter->SetActive(false);
  _catchInfo->SetActive(false);
  // Hidden by hand, as stopping ShowMessage below keeps it from reaching the line that hides the
  // label.
  _messageText->Owner().SetActive(false);
  StopAllRoutines();
  // A button still held here would otherwise count as reeling in the next game.
  _playerIsReeling = false;
}

float CatchingView::PlayerSpeed() {
  const auto state = FishingGameManager::Instance();
  StatStack stack = state->GetPlayerCurrentStat(StatIds::SpeedMultiplier);
  if (const auto perk = state->GetActivePerkValue(IslandPerk::HPBooster)) stack.push_back(*perk);
  return CalculateMultipliedValue(stack, 1);
}

float CatchingView::BaseDuration(const FishConfigScriptable& species) const {
  // The fish's place in the hit point range sets its time. With the default 10 and 18 seconds, a
  // fish a quarter of the way up the range takes 10 + 0.25 * 8 = 12.
  return Lerp(_catchingMinTime, _catchingMaxTime, InverseLerp(_fishMinHP, _fishMaxHP, species.HP));
}

bool CatchingView::IsReeling() const { return _playerIsReeling || Input::IsKeyHeld(Key::Space); }

void CatchingView::LandFish() {
  FishingManager::Instance()->FishCatched(_skillBonus, false);
  _catchMeter->SetActive(false);
  StopAllRoutines();
}

bool CatchingView::RevealCatch() {
  const Ref<Fish> fish = FishingManager::Instance()->GetCurrentFishScript();
  if (!fish) return false;
  _catchText->SetText(fish->GetName());
  _catchPanel->SetData(fish);

  // It went into the bag when it landed.
  _catchPanel->SetFishAddedToBag(fish->IsInBag());
  if (fish->IsInBag()) FishingGameManager::OnFishInventoryChanged.Raise();
  _catchInfo->SetActive(true);
  return true;
}

// It is switched off first, as destruction waits for the end of the frame and its flight must not.
void CatchingView::RemoveLandedFish() {
  const Ref<Fish> fish = FishingManager::Instance()->GetCurrentFishScript();
  if (!fish) return;
  fish->Owner().SetActive(false);
  fish->Owner().Destroy();
}

// Enabling is final, so a derived game cannot drop these listeners by overriding it. The handlers
// for duel results and the revealed fish are virtual, and a pointer to them reaches the override.
void CatchingView::Enabling() {
  ListenWhileEnabled(FishingManager::OnCatchingStart, &CatchingView::OnBite);
  ListenWhileEnabled(FishingManager::OnInstantCatch, &CatchingView::OnInstantCatch);
  ListenWhileEnabled(FishingManager::OnSkillBonusUpdated, &CatchingView::OnSkillBonusUpdated);
  ListenWhileEnabled(Rod::OnFishingEnded, &CatchingView::OnFishingEnded);
  ListenWhileEnabled(DuelManager::OnDuelLoadResults, &CatchingView::OnDuelLoadResults);
  ListenWhileEnabled(Fish::OnFishInfoRevealed, &CatchingView::OnFishInfoRevealed);
  ListenWhileEnabled(InputEventManager::buttonPressed, &CatchingView::ButtonPressed);
  ListenWhileEnabled(InputEventManager::buttonReleased, &CatchingView::ButtonReleased);
}

void CatchingView::FirstFrame() {
  OnFishingEnded();
  const auto catalogue = FishingGameManager::Instance()->GetFishWrapperScriptable();
  // Read once. Until then both limits are 0, and BaseDuration has no range to measure by.
  _fishMinHP = catalogue->GetFishMinHP();
  _fishMaxHP = catalogue->GetFishMaxHP();
}

void CatchingView::ButtonPressed(const std::string& key) {
  if (key == InputEventManager::kActionKey) _playerIsReeling = true;
}

void CatchingView::ButtonReleased(const std::string& key) {
  if (key == InputEventManager::kActionKey) _playerIsReeling = false;
}

void CatchingView::OnBite() {
  if (const auto species = FishingManager::Instance()->GetCurrentFish()) OnCatchingStart(*species);
}

void CatchingView::OnInstantCatch() { Start(ShowMessage("Instant catch!")); }

// The text is taken by value because the routine outlives the call that starts it.
Routine CatchingView::ShowMessage(std::string text) {
  const Ref<SceneObject> label = _messageText->Owner();
  _messageText->SetText(std::move(text));
  // An earlier pulse that was stopped halfway may have left another scale.
  label->SetLocalScale(Vec3(1));
  label->SetActive(true);
  co_await PulseOnce(label, 1.2f, 1, 0.5f);
  label->SetActive(false);
}

}  // namespace Pelorix
