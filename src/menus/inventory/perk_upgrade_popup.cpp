/*
 * Shows a perk's current value and sells a reroll of it, played as a quick run of random draws of
 * which the last one counts. Setup must come first: it stores the ids, the level's entry and the
 * old value, and gives the button its price. A click pays and starts RerollTimer, which leaves
 * each draw in _latestDraw, and FinishReroll saves that one. _rerollActive guards the whole run
 * against a second purchase, a close click and a second save.
 */
#include "menus/inventory/perk_upgrade_popup.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/popups/popup.h"
#include "gamedata/currencies/currency_manager.h"
#include "gamedata/inventory/inventory_manager.h"
#include "gamedata/presentation/menu_wrapper_scriptable.h"
#include "gamedata/registry/game_wrapper.h"
#include "menus/inventory/buy_upgrade.h"
#include "menus/inventory/perk_item.h"
#include "menus/inventory/upgrade_button.h"

namespace Pelorix {
namespace {

// Fifteen draws at 0.05 seconds each make a reroll last about 0.75 seconds.
constexpr int kDrawCount = 15;
constexpr float kSecondsPerDraw = 0.05f;

}  // namespace

REGISTER_TYPE(PerkUpgradePopup);

void PerkUpgradePopup::Describe(Type<PerkUpgradePopup>& type) {
  type.Field("_perkItem", &PerkUpgradePopup::_perkItem)
      .Field("_bonusValueLabel", &PerkUpgradePopup::_bonusValueLabel)
      .Field("_rerollButton", &PerkUpgradePopup::_rerollButton)
      .Field("_useSavedValueOverride", &PerkUpgradePopup::_useSavedValueOverride)
      .Field("_onDrawn", &PerkUpgradePopup::_onDrawn)
      .Field("_onRerolled", &PerkUpgradePopup::_onRerolled)
      .Action("OnCloseClicked", &PerkUpgradePopup::OnCloseClicked);
}

void PerkUpgradePopup::Wake() {
  Listen(_rerollButton->GetButton()->OnClick, &PerkUpgradePopup::OnRerollClicked);
}

void PerkUpgradePopup::Enabling() {
  ListenWhileEnabled(InventoryManager::OnPerkItemStatValueUpdated,
                     &PerkUpgradePopup::OnPerkItemStatValueUpdated);
}

// The gems are spent, so a reroll that is cut short keeps its latest draw.
void PerkUpgradePopup::Disabling() {
  // Without a running reroll there is nothing to save, and _latestDraw may be left from an earlier
  // one.
  if (!_rerollActive) return;
  StopAllRoutines();
  FinishReroll();
}

void PerkUpgradePopup::Setup(ItemIds itemId, PerkItemIds perkItemId) {
  const Shared<ItemConfigScriptable> rod = GameWrapper::Instance()->GetItemConfig(itemId);
  const Shared<PerkItemConfigScriptable> perk = GameWrapper::Instance()->GetPerkItemConfig(perkItemId);
  if (!rod || !perk) return;
  _itemId = itemId;
  _perkItemId = perkItemId;
  _perkItem->Setup(itemId, perkItemId);

  const int level = InventoryManager::Instance()->GetItemLevel(itemId);
  // Cleared first, so that a perk which is locked at this level keeps no entry from the last Setup
  // and OnRerollClicked turns the tap away.
  _perkItemLevelInfo.reset();
  if (const PerkItemLevelInfo* entry = perk->IsPerkItemUnlocked(level)) {
    const std::optional<float> rerolled =
        InventoryManager::Instance()->TryGetPerkItemStatValue(itemId, perkItemId);
    _perkItemLevelInfo = *entry;
    _perkItemLevelInfoValue = _useSavedValueOverride && rerolled ? *rerolled : entry->value;
    ShowValue(_perkItemLevelInfoValue);
  }
  if (const ItemLevelInfo* costs = rod->TryGetLevelInfo(level)) {
    _rerollButton->Setup(CurrencyIds::Gem, costs->perkRerollCostGems,
                         Config<MenuWrapperScriptable>()->GetRerollText(), false);
    // Greyed, so that a tap which could do nothing is no surprise.
    _rerollButton->GetButton()->SetInteractable(
        CurrencyManager::Instance()->CanChangeCurrencyAmount(CurrencyIds::Gem, -costs->perkRerollCostGems));
  }
}

void PerkUpgradePopup::OnPerkItemStatValueUpdated(ItemIds itemId, PerkItemIds perkItemId, float, float) {
  // Runs the whole Setup again instead of using the values passed in, so the button's price and
  // greying are renewed along with the number.
  if (itemId == _itemId && perkItemId == _perkItemId) Setup(itemId, perkItemId);
}

void PerkUpgradePopup::ShowValue(float value) {
  _bonusValueLabel->SetText(
      GameWrapper::Instance()->GetItemStatValueString(_perkItemLevelInfo->statId, value, false));
}

void PerkUpgradePopup::OnRerollClicked() {
  if (_rerollActive || !_perkItemLevelInfo) return;
  const Ref<CurrencyManager> wallet = CurrencyManager::Instance();
  const CurrencyIds currency = _rerollButton->CurrencyId();
  // Checked again at the tap, since the balance may have changed after Setup set the button's
  // state. An amount that is not there counts as 0.
  if (wallet->GetCurrencyAmount(currency).value_or(0) < _rerollButton->Cost()) return;
  // Paid before the first draw, so leaving halfway cannot give a free look at the result.
  wallet->ChangeCurrencyAmount(currency, -_rerollButton->Cost(), kInventorySource, kInventorySource);
  wallet->DequeueAllVisuals();
  Start(RerollTimer());
}

Routine PerkUpgradePopup::RerollTimer() {
  _rerollActive = true;
  // A copy, so the base value of the draws stays the same even if Setup replaces the member
  // between two of them.
  const PerkItemLevelInfo entry = *_perkItemLevelInfo;
  const float low = GameWrapper::Instance()->GetItemStatRerollMinValue(entry.statId);
  const float high = GameWrapper::Instance()->GetItemStatRerollMaxValue(entry.statId);
  for (int draw = 0; draw < kDrawCount; ++draw) {
    // Each draw starts from the level's base value and not from the last reroll, so bonuses never
    // pile up: a base of 10 with a range of 1 to 5 gives 11 to 15 every time.
    _latestDraw = entry.value + Random::Range(low, high);
    ShowValue(_latestDraw);
    _onDrawn.Raise();
    co_await RealSeconds(kSecondsPerDraw);
  }
  FinishReroll();
  _onRerolled.Raise();
}

void PerkUpgradePopup::FinishReroll() {
  // Cleared before saving, so that a Disabling which follows does not save a second time.
  // _perkItemLevelInfoValue still holds the value from before the reroll, as the draws go only to
  // _latestDraw.
  _rerollActive = false;
  InventoryManager::Instance()->SetPerkItemStatValue(_itemId, _perkItemId, _latestDraw,
                                                     _perkItemLevelInfoValue);
}

void PerkUpgradePopup::OnCloseClicked() {
  if (!_rerollActive) Owner().Get<Popup>()->Destroy();
}

}  // namespace Pelorix
