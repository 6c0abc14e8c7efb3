/*
 * Switches the player's on-screen controls as fishing, duels and the tutorial move on; each event
 * has a handler that sets the controls it concerns. Three flags decide between them: whether
 * fishing is enabled, whether the rod button is locked near a duel area, and whether a duel is
 * running. The rod button has two switches, its whole object for duels and its first child for
 * shore and tutorial, and it shows when both are on. Separately, the frame update watches the
 * movement input and changes the opacity of the canvas groups.
 */
#include "fishing/hud/player_buttons.h"

#include "duels/ai/ai_character.h"
#include "duels/duel/duel_area_trigger.h"
#include "duels/duel/duel_manager.h"
#include "duels/tutorial/fishing_game_tutorial_listener.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "fishing/catching/fishing_manager.h"
#include "fishing/fish/fish.h"
#include "fishing/hud/fishing_overlays.h"
#include "fishing/hud/sprite_swapper.h"
#include "fishing/minigame/catching_ui.h"
#include "fishing/player/nav_mesh_character_controller.h"
#include "fishing/player/player_character.h"
#include "fishing/rod/lure.h"
#include "fishing/rod/rod.h"
#include "framework/tutorial/tutorial_manager.h"
#include "gamedata/inventory/inventory_manager.h"
#include "menus/inventory/inventory_item_toggle_button.h"
#include "progression/chests/timed_chest_manager.h"
#include "progression/chests/timed_chest_view_loader.h"

namespace Pelorix {

namespace {

bool IsTutorialCompleted() { return TutorialManager::Instance()->IsTutorialCompleted(); }

void ShowEquipped(const SceneObject& holder, ItemTypes type) {
  const ItemIds item = InventoryManager::Instance()->GetEquippedItem(type, ItemEquipSlot::Slot1);
  holder.GetInChildren<InventoryItemToggleButton>(true)->SetupItem(type, item, ItemEquipSlot::Slot1);
}

}  // namespace

REGISTER_TYPE(PlayerButtons);

void PlayerButtons::Describe(Type<PlayerButtons>& type) {
  type.Field("_floatingJoystick", &PlayerButtons::_floatingJoystick)
      .Field("_rodButton", &PlayerButtons::_rodButton)
      .Field("_reelButton", &PlayerButtons::_reelButton)
      .Field("_endButton", &PlayerButtons::_endButton)
      .Field("_fingerImage", &PlayerButtons::_fingerImage)
      .Field("_fingerInfoLabel", &PlayerButtons::_fingerInfoLabel)
      .Field("_menuButtonGroup", &PlayerButtons::_menuButtonGroup)
      .Field("_powerButtons", &PlayerButtons::_powerButtons)
      .Field("_selectedLureButton", &PlayerButtons::_selectedLureButton)
      .Field("_selectedRodButton", &PlayerButtons::_selectedRodButton)
      .Field("_shopButton", &PlayerButtons::_shopButton)
      .Field("_dailyTournamentButton", &PlayerButtons::_dailyTournamentButton)
      .Field("_weeklyTournamentButton", &PlayerButtons::_weeklyTournamentButton)
      .Field("_chestMenu", &PlayerButtons::_chestMenu)
      .Field("_timedChestViewLoader", &PlayerButtons::_timedChestViewLoader)
      .Field("_canvasGroups", &PlayerButtons::_canvasGroups)
      .Field("_canvasAlphaStanding", &PlayerButtons::_canvasAlphaStanding)
      .Field("_canvasAlphaMoving", &PlayerButtons::_canvasAlphaMoving)
      .Field("_enableCanvasAlphaChange", &PlayerButtons::_enableCanvasAlphaChange)
      .Action("OnSelectedLureClicked", &PlayerButtons::OnSelectedLureClicked)
      .Action("OnSelectedRodClicked", &PlayerButtons::OnSelectedRodClicked)
      .Action("SetRodButtonInteractive", &PlayerButtons::SetRodButtonInteractive)
      .Action("SetJoystickActive", &PlayerButtons::SetJoystickActive)
      .Action("SetCanvasAlpha", &PlayerButtons::SetCanvasAlpha);
}

void PlayerButtons::OnSelectedLureClicked() { FishingOverlays::ShowMenu(MenuIds::Lures); }

void PlayerButtons::OnSelectedRodClicked() { FishingOverlays::ShowMenu(MenuIds::Inventory); }

// The lock stops only showing. With fishing enabled and the button locked, false still hides it
// and true is ignored; with fishing disabled, both are ignored.
void PlayerButtons::SetRodButtonInteractive(bool interactive) {
  if (!_fishingEnabled || (interactive && _rodButtonLocked)) return;
  SetRodButtonVisible(interactive);
}

void PlayerButtons::SetCanvasAlpha(float alpha) {
  for (const auto& group : _canvasGroups) group->SetAlpha(alpha);
}

void PlayerButtons::Wake() {
  // Fetched here because showing the rod button uses it, and Enabling may already do that.
  _rodButtonImageSwapper = _rodButton->Owner().Get<SpriteSwapper>();
  HideLineButtons();
}

void PlayerButtons::Enabling() {
  ListenToFishing();
  ListenToDuels();
  ListenToTutorial();
  ListenWhileEnabled(InventoryManager::OnItemEquipped, &PlayerButtons::RefreshEquippedItems);
  ListenWhileEnabled(TimedChestManager::OnChestAdded, [this](int slot, const Shared<TimedChest>& chest) {
    _timedChestViewLoader->OnChestAdded(slot, chest);
  });
  RefreshEquippedItems();
  ApplyCanvasAlpha();
  _enableCanvasAlphaChange = true;
  if (!IsTutorialCompleted()) return;
  for (const auto& group : {_menuButtonGroup, _chestMenu, _powerButtons}) group->SetActive(true);
  // Takes effect only if fishing was off, so enabling this again later does not bring back a rod
  // button that was hidden away from the shore.
  OnTutorialFishingEnabled(true);
}

// Acts only when the input differs from the remembered state, so the opacity is set once per start
// or stop and not in each frame. While changes are off the state is not followed either; the first
// frame after they are allowed again catches up.
void PlayerButtons::Frame() {
  const Ref<NavMeshCharacterController> controller = PlayerCharacter::CharacterController();
  if (!controller || !_enableCanvasAlphaChange || controller->IsInputActive() == _moving) return;
  _moving = !_moving;
  ApplyCanvasAlpha();
}

// A cast takes the joystick away, and it comes back when the lure hits the ground, when the fish
// escapes, or when the attempt ends.
void PlayerButtons::ListenToFishing() {
  ListenWhileEnabled(Rod::OnPlayerEntersShore, &PlayerButtons::SetRodButtonInteractive);
  ListenWhileEnabled(Rod::OnCastingLure, [this] { SetJoystickActive(false); });
  ListenWhileEnabled(Rod::OnCastingEnded, &PlayerButtons::HideRodButtonUntilShore);
  ListenWhileEnabled(Lure::OnLureGroundCollision, [this] { SetJoystickActive(true); });
  ListenWhileEnabled(Lure::OnLureWaterCollision, &PlayerButtons::OnLureWaterCollision);
  ListenWhileEnabled(FishingManager::OnCatchingStart, &PlayerButtons::OnCatchingStart);
  ListenWhileEnabled(FishingManager::OnFishCatched, &PlayerButtons::HideLineButtons);
  ListenWhileEnabled(Fish::OnFishInfoRevealed, [this] { _menuButtonGroup->SetActive(true); });
  ListenWhileEnabled(CatchingUI::OnFishEscape, [this] { SetJoystickActive(true); });
  ListenWhileEnabled(Rod::OnFishingEnded, &PlayerButtons::OnFishingEnded);
}

void PlayerButtons::ListenToDuels() {
  ListenWhileEnabled(DuelAreaTrigger::OnPlayerEntersDuelArea, &PlayerButtons::OnPlayerEntersDuelArea);
  ListenWhileEnabled(AICharacter::OnDuelAccepted, &PlayerButtons::OnDuelAccepted);
  ListenWhileEnabled(DuelManager::OnDuelStart, &PlayerButtons::OnDuelStart);
  ListenWhileEnabled(DuelManager::OnDuelLoadResults, &PlayerButtons::OnDuelLoadResults);
  ListenWhileEnabled(DuelManager::OnDuelEnd, &PlayerButtons::OnDuelEnd);
}

void PlayerButtons::ListenToTutorial() {
  using Tutorial = FishingGameTutorialListener;
  ListenWhileEnabled(Tutorial::OnTutorialFishingEnabled, &PlayerButtons::OnTutorialFishingEnabled);
  ListenWhileEnabled(Tutorial::OnTutorialMovementEnabled, &PlayerButtons::OnTutorialMovementEnabled);
  ListenWhileEnabled(Tutorial::OnTutorialCompleted, &PlayerButtons::OnTutorialCompleted);
}

// The rod ignores the end key during the tutorial.
void PlayerButtons::OnLureWaterCollision() { _endButton->SetActive(IsTutorialCompleted()); }

// The menu group stays away until the fish has arrived at the player or the attempt is over. The
// finger is a help for the tutorial alone.
void PlayerButtons::OnCatchingStart() {
  _reelButton->Owner().SetActive(true);
  SetFingerVisible(!IsTutorialCompleted());
  _menuButtonGroup->SetActive(false);
}

void PlayerButtons::OnFishingEnded() {
  HideLineButtons();
  _menuButtonGroup->SetActive(true);
  // Up to and including Step10 the player stays put after an attempt; from the next stage on the
  // joystick returns.
  SetJoystickActive(CurrentTutorialStage() > TutorialStepIds::Step10);
  if (!IsTutorialCompleted()) return;
  _powerButtons->SetActive(true);
  // Within a duel the shortcuts stay hidden, and the rod button is left as it is for the next
  // cast.
  if (_duelActive) return;
  SetShortcutsVisible(true);
  HideRodButtonUntilShore();
}

void PlayerButtons::OnPlayerEntersDuelArea(bool isEntering) {
  // Locked when the two differ: entering without a duel, or leaving during one. Entering during a
  // duel, or leaving without one, unlocks. Unlocking shows nothing by itself; the button waits for
  // the next event that shows it.
  _rodButtonLocked = PlayerCharacter::isDueling != isEntering;
  if (_rodButtonLocked) HideRodButtonUntilShore();
}

void PlayerButtons::OnDuelAccepted() {
  SetJoystickActive(false);
  _rodButton->Owner().SetActive(false);
  HideLineButtons();
}

// Clears a lock left from walking into the area before the duel, which would otherwise keep shore
// events from showing the rod button. The object that OnDuelAccepted switched off comes back here.
void PlayerButtons::OnDuelStart() {
  _duelActive = true;
  _rodButtonLocked = false;
  SetJoystickActive(true);
  _rodButton->Owner().SetActive(true);
  if (!IsTutorialCompleted()) return;
  _powerButtons->SetActive(true);
  SetShortcutsVisible(false);
}

// The duel still counts as active here, so an attempt that ends while the results load does not
// bring the shortcuts back.
void PlayerButtons::OnDuelLoadResults() {
  _rodButtonLocked = false;
  _menuButtonGroup->SetActive(true);
  SetJoystickActive(false);
  _rodButton->Owner().SetActive(false);
  HideLineButtons();
}

void PlayerButtons::OnDuelEnd() {
  // Must come before OnFishingEnded, which would otherwise stop early and leave the shortcuts
  // hidden.
  _duelActive = false;
  _rodButton->Owner().SetActive(true);
  // Called here as well because OnFishingEnded returns before this step during the tutorial.
  HideRodButtonUntilShore();
  OnFishingEnded();
}

void PlayerButtons::OnTutorialFishingEnabled(bool enabled) {
  // Repeating the current value changes nothing, so a button hidden away from the shore is not
  // shown by a second call with true.
  if (std::exchange(_fishingEnabled, enabled) != enabled) SetRodButtonVisible(enabled);
}

void PlayerButtons::OnTutorialMovementEnabled(bool enabled, bool allowCanvasAlphaChange) {
  SetJoystickActive(enabled);
  _enableCanvasAlphaChange = allowCanvasAlphaChange;
  // Applied even when changes are being turned off: the groups then rest at the opacity of the
  // last known state, and Frame leaves them there.
  ApplyCanvasAlpha();
}

// Sets the flag directly and shows the button in any case, where OnTutorialFishingEnabled would do
// nothing if fishing was already on.
void PlayerButtons::OnTutorialCompleted() {
  _fishingEnabled = true;
  SetRodButtonVisible(true);
  OnTutorialMovementEnabled(true, true);
}

// Works on the first child, so it has no visible effect while a duel handler has the whole button
// off. Each showing also puts the swapper back to its false picture.
void PlayerButtons::SetRodButtonVisible(bool visible) {
  _rodButton->Owner().Child(0)->SetActive(visible);
  if (visible) _rodButtonImageSwapper->SetSprite(false);
}

// While the tutorial has fishing off, the button is the tutorial's to switch.
void PlayerButtons::HideRodButtonUntilShore() {
  if (_fishingEnabled) SetRodButtonVisible(false);
}

void PlayerButtons::HideLineButtons() {
  _reelButton->Owner().SetActive(false);
  _endButton->SetActive(false);
  SetFingerVisible(false);
}

void PlayerButtons::SetFingerVisible(bool visible) {
  _fingerImage->SetActive(visible);
  _fingerInfoLabel->SetActive(visible);
}

void PlayerButtons::SetShortcutsVisible(bool visible) {
  for (const auto& shortcut : {_selectedLureButton, _selectedRodButton, _shopButton, _dailyTournamentButton,
                               _weeklyTournamentButton, _chestMenu}) {
    shortcut->SetActive(visible);
  }
}

void PlayerButtons::ApplyCanvasAlpha() {
  SetCanvasAlpha(_moving ? _canvasAlphaMoving : _canvasAlphaStanding);
}

void PlayerButtons::RefreshEquippedItems() {
  ShowEquipped(*_selectedLureButton, ItemTypes::LureItem);
  ShowEquipped(*_selectedRodButton, ItemTypes::MainItem);
}

}  // namespace Pelorix
