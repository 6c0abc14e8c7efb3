/*
 * Offers the player up to three random lures, waits for a pick, and turns it into the pair of
 * lures the duel is fought with. SetMenuActive(true) fills the buttons, and an accepted duel
 * starts the countdown. The OK button and the end of the countdown both call
 * DuelManager::StartDuel, which comes back to GetSelectedLures for the result. _offer holds just
 * the buttons filled for this duel, and the random choices are drawn from it.
 */
#include "duels/duel/duel_lure_selection_menu.h"

#include "duels/ai/ai_character.h"
#include "duels/duel/duel_manager.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "fishing/state/fishing_game_manager.h"
#include "framework/common/list_utils.h"
#include "framework/localization/localization_manager.h"
#include "framework/tutorial/tutorial_manager.h"
#include "gamedata/inventory/inventory_manager.h"
#include "gamedata/inventory/item_config_scriptable.h"
#include "menus/inventory/inventory_item_toggle_button.h"

namespace Pelorix {
namespace {

constexpr int kLuresOnOffer = 3;
constexpr int kPickSeconds = 20;
constexpr std::array kSlots = {ItemEquipSlot::Slot1, ItemEquipSlot::Slot2, ItemEquipSlot::Slot3};

}  // namespace

REGISTER_TYPE(DuelLureSelectionMenu);

void DuelLureSelectionMenu::Describe(Type<DuelLureSelectionMenu>& type) {
  type.Field("_menuHolder", &DuelLureSelectionMenu::_menuHolder)
      .Field("_selectionTimerText", &DuelLureSelectionMenu::_selectionTimerText)
      .Field("_lureInventory", &DuelLureSelectionMenu::_lureInventory)
      .Field("_buttonOk", &DuelLureSelectionMenu::_buttonOk)
      .Action("SelectLure", &DuelLureSelectionMenu::SelectLure)
      .Action("OnOkButtonClicked", &DuelLureSelectionMenu::OnOkButtonClicked);
}

bool DuelLureSelectionMenu::HasEnoughLures() {
  std::vector<ItemIds> lures = InventoryManager::Instance()->GetUnlockedItemIds(ItemTypes::LureItem);
  std::erase_if(lures, FishingGameManager::IsUniversalLure);
  // GetSelectedLures needs a second button besides the chosen one, so with a single lure it would
  // have nothing left to draw from.
  return Count(lures) >= kDuelLureCount;
}

void DuelLureSelectionMenu::Enabling() {
  ListenWhileEnabled(AICharacter::OnDuelAccepted, &DuelLureSelectionMenu::OnDuelAccepted);
}

void DuelLureSelectionMenu::SetMenuActive(bool value) {
  _menuHolder->SetActive(value);
  if (value) return Refresh();
  _selectedButton = nullptr;
  _buttonOk->SetInteractable(false);
}

void DuelLureSelectionMenu::Refresh() {
  std::vector<ItemIds> lures = InventoryManager::Instance()->GetRandomItems(
      ItemTypes::LureItem, kLuresOnOffer, true, FishingGameManager::GetUniversalLureIds());
  ListUtils::Shuffle(lures);
  _offer.clear();
  for (int i = 0; i < Count(_lureInventory); ++i) {
    const auto& button = _lureInventory.at(i);
    button->Owner().SetActive(i < Count(lures));
    // With two lures for three buttons, the third is hidden and stays out of _offer, so it can't
    // be drawn later.
    if (i >= Count(lures)) continue;
    button->SetupItem(ItemTypes::LureItem, lures.at(i), kSlots.at(i));
    _offer.push_back(button);
  }
}

void DuelLureSelectionMenu::OnDuelAccepted() {
  _selectedButton = nullptr;
  for (const auto& button : _lureInventory) button->SetEnabled(false);
  // The tutorial waits for the player.
  if (CurrentTutorialStage() == TutorialStepIds::Step20) return _selectionTimerText->SetText("");
  // A second acceptance during the pick must not add another countdown, since each one ends in
  // StartDuel.
  if (!_countdown.IsRunning()) _countdown = Start(SelectionTimer());
}

Routine DuelLureSelectionMenu::SelectionTimer() {
  for (int left = kPickSeconds; left > 0; --left) {
    _selectionTimerText->SetText(fmt::format("{}: {}", Localize("loc_timeremaining"), left));
    co_await RealSeconds(1);
  }
  // StartDuel calls GetSelectedLures, which stops this routine while it is still on this line, so
  // nothing should follow here.
  DuelManager::Instance()->StartDuel();
}

void DuelLureSelectionMenu::SelectLure(Ref<InventoryItemToggleButton> selectedLure) {
  _selectedButton = selectedLure;
  _buttonOk->SetInteractable(true);
  for (const auto& button : _lureInventory) button->SetEnabled(button == selectedLure);
}

void DuelLureSelectionMenu::OnOkButtonClicked() {
  if (CurrentTutorialStage() == TutorialStepIds::Step20) {
    TutorialManager::Instance()->SetTutorialStage(TutorialStepIds::Step21);
  }
  DuelManager::Instance()->StartDuel();
}

std::vector<Shared<ItemConfigScriptable>> DuelLureSelectionMenu::GetSelectedLures() {
  _countdown.Stop();
  // The time can run out before a button is picked; one of the offer then stands in for the
  // player's choice.
  if (!_selectedButton) _selectedButton = _offer.at(Random::Range(0, Count(_offer)));
  auto others = _offer;
  // Keeps one button from being drawn twice: if B is chosen from A, B and C, the second lure comes
  // from A and C.
  std::erase(others, _selectedButton);
  const Shared<ItemConfigScriptable> chosen = _selectedButton->GetItem();
  InventoryManager::Instance()->EquipItem(ItemTypes::LureItem, chosen->itemId);
  return {chosen, others.at(Random::Range(0, Count(others)))->GetItem()};
}

}  // namespace Pelorix
