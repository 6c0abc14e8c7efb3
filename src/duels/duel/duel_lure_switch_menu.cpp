/*
 * Shows the duel's two lures as buttons, equips the one that is selected, and hides them while the
 * line is out. SetupLures fills the buttons from the manager's chosen pair and equips the first;
 * later changes come in through SelectLure, and both ways end in Equip. In the player's early
 * duels a countdown runs alongside and raises a hint event unless a change of lure stops it.
 */
#include "duels/duel/duel_lure_switch_menu.h"

#include "duels/duel/duel_manager.h"
#include "engine/engine.h"
#include "fishing/rod/lure.h"
#include "fishing/rod/rod.h"
#include "fishing/state/fishing_game_manager.h"
#include "framework/highlight/highlighter.h"
#include "framework/motion/scale_routines.h"
#include "framework/tutorial/tutorial_manager.h"
#include "gamedata/inventory/inventory_manager.h"
#include "gamedata/inventory/item_config_scriptable.h"
#include "menus/inventory/inventory_item_toggle_button.h"

namespace Pelorix {
namespace {

constexpr float kSelectedScale = 1.1f;
constexpr float kSpareScale = 0.9f;
constexpr float kSwitchSeconds = 0.25f;

constexpr float kHintAfterSeconds = 45;
constexpr int kLastHintedDuel = 10;

}  // namespace

REGISTER_TYPE(DuelLureSwitchMenu);

void DuelLureSwitchMenu::Describe(Type<DuelLureSwitchMenu>& type) {
  type.Field("_menuHolder", &DuelLureSwitchMenu::_menuHolder)
      .Field("_lureOne", &DuelLureSwitchMenu::_lureOne)
      .Field("_lureTwo", &DuelLureSwitchMenu::_lureTwo)
      .Action("SelectLure", &DuelLureSwitchMenu::SelectLure);
}

void DuelLureSwitchMenu::Enabling() {
  ListenWhileEnabled(Rod::OnCastingLure, [this] { SetMenuActive(false); });
  ListenWhileEnabled(Rod::OnFishingEnded, &DuelLureSwitchMenu::OnFishingEnded);
  // A cast on to the ground is over without that event.
  ListenWhileEnabled(Lure::OnLureGroundCollision, &DuelLureSwitchMenu::OnFishingEnded);
  ListenWhileEnabled(DuelManager::OnDuelStart, &DuelLureSwitchMenu::OnDuelStart);
  ListenWhileEnabled(DuelManager::OnDuelLoadResults, [this] { _hintCountdown.Stop(); });
}

void DuelLureSwitchMenu::SetupLures() {
  const DuelManager::Lures& lures = DuelManager::Instance()->GetSelectedDuelLures();
  _lureOne->SetupItem(ItemTypes::LureItem, lures.at(0)->itemId, ItemEquipSlot::Slot1);
  _lureTwo->SetupItem(ItemTypes::LureItem, lures.at(1)->itemId, ItemEquipSlot::Slot2);
  // With 0 seconds the sizes are set directly and no routine is started.
  Equip(_lureOne, 0);
}

void DuelLureSwitchMenu::SelectLure(Ref<InventoryItemToggleButton> selectedLure) {
  // Selecting the lure that is already equipped changes nothing: no event is raised, and the
  // hint's countdown goes on.
  if (FishingGameManager::Instance()->GetEquippedLureId() == selectedLure->GetItem()->itemId) return;
  Equip(selectedLure, kSwitchSeconds);
  if (CurrentTutorialStage() == TutorialStepIds::Step22) {
    Highlighter::ResetHighlight();
    TutorialManager::Instance()->SetTutorialStage(TutorialStepIds::Step23);
  }
  OnLureChanged.Raise();
}

void DuelLureSwitchMenu::Equip(const Ref<InventoryItemToggleButton>& selected, float animationSeconds) {
  // The hint's countdown too: this player knows how to switch.
  StopAllRoutines();
  // Earlier resizing has stopped by now, so after two quick switches no old animation pulls a
  // button towards its former size.
  for (const auto& button : {_lureOne, _lureTwo}) {
    ChangeSizeAnimation(button->Owner(), button == selected ? kSelectedScale : kSpareScale, animationSeconds);
    button->SetEnabled(button == selected);
  }
  InventoryManager::Instance()->EquipItem(ItemTypes::LureItem, selected->GetItem()->itemId);
}

void DuelLureSwitchMenu::ChangeSizeAnimation(const Ref<SceneObject>& element, float targetScale,
                                             float animationSeconds) {
  if (animationSeconds <= 0) return element->SetLocalScale(Vec3(targetScale));
  Start(AnimateSize(element, targetScale, animationSeconds));
}

void DuelLureSwitchMenu::OnFishingEnded() {
  // A cast can also end outside a duel or after its results have come up, and the menu must stay
  // hidden then.
  if (DuelManager::IsDuelActive()) SetMenuActive(true);
}

void DuelLureSwitchMenu::OnDuelStart() {
  if (!TutorialManager::Instance()->IsTutorialCompleted()) return;
  // A duel count of 10 still gets the hint, 11 does not.
  if (FishingGameManager::Instance()->GetDuelCount() > kLastHintedDuel || _hintCountdown.IsRunning()) return;
  // StartDuel calls SetupLures before it raises OnDuelStart. The other way round, StopAllRoutines
  // in Equip would end this countdown as soon as it began.
  _hintCountdown = Start(LureSwitchTimer());
}

Routine DuelLureSwitchMenu::LureSwitchTimer() {
  co_await RealSeconds(kHintAfterSeconds);
  OnDuelSwitchLureTimerEnded.Raise();
}

}  // namespace Pelorix
