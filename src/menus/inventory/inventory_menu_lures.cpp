/*
 * Turns the inventory page into a single-slot page for lures, where a tap both selects and equips.
 * It adds stats, the next upgrade's reward and the catch record to the detail area each time the
 * selection is shown. A level change reported by the inventory refreshes the page and pays out the
 * reward, and `_animating` holds back further upgrades until the particle showers are over.
 * Several methods also move the tutorial on, from step 14 to 16 around equipping one lure and from
 * 27 to 28 around upgrading.
 */
#include "menus/inventory/inventory_menu_lures.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "fishing/config/lure_wrapper_scriptable.h"
#include "fishing/hud/record_item_stats.h"
#include "fishing/state/fishing_game_manager.h"
#include "framework/highlight/highlighter.h"
#include "framework/localization/localization_manager.h"
#include "framework/tutorial/tutorial_manager.h"
#include "gamedata/currencies/currency_manager.h"
#include "gamedata/inventory/inventory_manager.h"
#include "gamedata/presentation/menu_config_scriptable.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/registry/show_icon.h"
#include "gamedata/rewards/reward_config_scriptable.h"
#include "menus/hub/popup_menu_base.h"
#include "menus/inventory/inventory_item.h"
#include "menus/inventory/item_icon.h"
#include "menus/inventory/optional_parts.h"
#include "menus/inventory/stat_info.h"

namespace Pelorix {
namespace {

constexpr float kSecondsPerShower = 1;

// The bonus goes into both the current and the next value, so it cancels out of the difference.
// With 10 at this level, 12 at the next and a bonus of 2, the line gets 12 and 14, a gain of 2. At
// the maximum level no upgrade value is set, and level 0 shows the stat as locked.
void ShowStat(StatInfo& line, const ItemConfigScriptable& lure, ItemStatIds stat, int level, float bonus) {
  if (level == 0) return line.SetupLocked(stat);
  StatInfoOptions options{
      .showStatName = true, .addValueToStatMin = true, .showUpgradeValueAsDifference = true};
  if (level < lure.GetMaxLevel()) options.upgradeValue = lure.GetStatForLevel(stat, level + 1) + bonus;
  line.Setup(stat, lure.GetStatForLevel(stat, level) + bonus, options);
}

// The reset lets go of an earlier target first, so that two objects are not lifted at once.
void HighlightOnly(SceneObject& target) {
  Highlighter::ResetHighlight();
  Highlighter::Instance()->HighlightItem(&target, nullptr, true);
}

void EndHighlightAt(TutorialStepIds nextStage) {
  Highlighter::ResetHighlight();
  TutorialManager::Instance()->SetTutorialStage(nextStage);
}

}  // namespace

REGISTER_TYPE(InventoryMenuLures);

void InventoryMenuLures::Describe(Type<InventoryMenuLures>& type) {
  using Self = InventoryMenuLures;
  type.Base<InventoryMenu>()
      .Optional("_popupMenuBase", &Self::_popupMenuBase)
      .Optional("_equippedItem1LevelGroup", &Self::_equippedItem1LevelGroup)
      .Optional("_equippedItem1Level", &Self::_equippedItem1Level)
      .Field("_selectedItemViewSingleEquip", &Self::_selectedItemViewSingleEquip)
      .Field("_selectedItemNameSingleEquip", &Self::_selectedItemNameSingleEquip)
      .Field("_statId1", &Self::_statId1)
      .Field("_statInfo1", &Self::_statInfo1)
      .Field("_statId2", &Self::_statId2)
      .Field("_statInfo2", &Self::_statInfo2)
      .Optional("_recordItemStats", &Self::_recordItemStats)
      .Optional("_recordFishIcon", &Self::_recordFishIcon)
      .Field("_upgradeXpIcon", &Self::_upgradeXpIcon);
}

void InventoryMenuLures::Enabling() {
  // Only the item id is passed on; the handler asks the inventory for the level itself.
  ListenWhileEnabled(InventoryManager::OnItemLevelChanged,
                     [this](ItemIds item, int, int, int, const std::string&, const std::string&, ItemTypes) {
                       OnItemLevelChanged(item);
                     });
  ListenWhileEnabled(InventoryItem::OnItemEquipClicked, &InventoryMenuLures::OnItemEquipClicked);
}

void InventoryMenuLures::ApplyMenuSettings() {
  // Runs during Wake, ahead of the first grid build, so a new player's page can open with this
  // lure selected.
  EquipDefaultItem(ItemEquipSlot::Slot1, _menuConfig->defaultEquippedLureItem1);
  _inventoryLayoutGrid->SetStartAxis(_menuConfig->lureInventoryFillAxis);
}

ItemSorter InventoryMenuLures::PrepareSortingRules() const {
  return {_menuConfig->lureInventorySortingMethodPrimary, _menuConfig->lureInventorySortingMethodSecondary,
          _menuConfig->lureInventoryInvertPrimarySorting, _menuConfig->lureInventoryInvertSecondarySorting};
}

// The base call comes first because it sets the selection that the equip click uses. If it has
// already equipped the lure as a double tap, the second attempt finds it in the slot and does
// nothing. A locked lure is selected but not equipped.
void InventoryMenuLures::OnItemSelected(const Item& item) {
  InventoryMenu::OnItemSelected(item);
  OnClickEquipSlot1();
}

// Cards of other pages raise the same event, and EquipCard turns them away. In step 15 only the
// tutorial's lure moves the tutorial on and closes the menu; equipping another one leaves the step
// waiting.
void InventoryMenuLures::OnItemEquipClicked(Ref<InventoryItem> card) {
  if (!EquipCard(card)) return;
  if (CurrentTutorialStage() != TutorialStepIds::Step15 || _selectedItem != kTutorialLure) return;
  EndHighlightAt(TutorialStepIds::Step16);
  if (_popupMenuBase) _popupMenuBase->OnCloseClicked();
}

// Replaces the base version instead of extending it, since on this page slot 1 alone decides which
// card is marked.
void InventoryMenuLures::UpdateEquippedItemVisualization() {
  const ItemIds equipped = EquippedItem(ItemEquipSlot::Slot1);
  for (const Ref<InventoryItem>& card : _inventoryItems)
    card->ToggleEquippedIndicator(card->GetItemId() == equipped);
}

void InventoryMenuLures::SetupSelectedItemView(const Item& item) {
  _selectedItemViewSingleEquip->SetupItem(item);
}

void InventoryMenuLures::SetSelectedItemName(const std::string& name) {
  _selectedItemNameSingleEquip->SetText(name);
}

void InventoryMenuLures::UpdateSelectedItemView(const Item& item) {
  InventoryMenu::UpdateSelectedItemView(item);
  const int level = InventoryManager::Instance()->GetItemLevel(item->itemId);
  ShowStats(*item, level);
  // A lure at level 1 shows its level only if it can go higher: 1 of 5 is shown, 1 of 1 is hidden,
  // and so is a locked lure at 0.
  ShowPart(_equippedItem1LevelGroup, level > 1 || (level == 1 && item->GetMaxLevel() > 1));
  WritePart(_equippedItem1Level, ToText(level));
  ShowUpgradeReward(*item, level);
  ShowRecord(item->itemId);
  // In step 15, selecting the lure counts as pressing its card's equip control. The card was
  // stored by SetupTutorialHighlighter in step 14; if it is gone, EquipCard refuses it and the
  // step stays.
  if (CurrentTutorialStage() == TutorialStepIds::Step15 && item->itemId == kTutorialLure) {
    OnItemEquipClicked(_tutorialItem);
  }
}

void InventoryMenuLures::ShowStats(const ItemConfigScriptable& lure, int level) {
  const Shared<LureWrapperScriptable> lures = FishingGameManager::Instance()->GetLureWrapperScriptable();
  ShowStat(*_statInfo1, lure, _statId1, level, 0);
  // The second stat also carries a weight for the lure's rarity, or none when the lure settings
  // are not available.
  ShowStat(*_statInfo2, lure, _statId2, level, lures ? lures->GetLureRarityWeight(lure.rarity) : 0);
}

// Rewards are filed under the level an upgrade starts from: at level 3 this shows the reward for
// reaching 4. A locked or maxed lure has no upgrade to pay for, so the amount is 0 and the label
// is hidden.
void InventoryMenuLures::ShowUpgradeReward(const ItemConfigScriptable& lure, int level) {
  const bool hasUpgrade = level > 0 && level < lure.GetMaxLevel();
  const RewardIds reward = lure.TryGetLevelUpgradeReward(level).value_or(RewardIds::None);
  const int amount =
      hasUpgrade && reward != RewardIds::None ? GameWrapper::Instance()->GetRewardAmount(reward) : 0;
  ShowPart(_upgradeXpIcon, amount > 0);
  _upgradeXpIcon->SetText(fmt::format("+{} {}", amount, Localize("loc_xp")));
}

void InventoryMenuLures::ShowRecord(ItemIds lure) {
  if (_recordItemStats) _recordItemStats->Refresh(lure);
  const Ref<FishingGameManager> fishing = FishingGameManager::Instance();
  if (_recordFishIcon) ShowIcon(_recordFishIcon, fishing->GetFishIconAsync(fishing->GetLureFish(lure)));
}

void InventoryMenuLures::OnClickUpgrade() {
  if (!_animating) InventoryMenu::OnClickUpgrade();
}

void InventoryMenuLures::OnItemLevelChanged(ItemIds itemId) {
  const Item lure = SelectedItem();
  // A level change of a lure other than the selected one neither refreshes the page nor pays a
  // reward here.
  if (!lure || itemId != _selectedItem) return;
  if (CurrentTutorialStage() == TutorialStepIds::Step27) EndHighlightAt(TutorialStepIds::Step28);
  // The level read here is already the new one, so the reward is looked up one below it. After a
  // rise from 3 to 4 that is the entry for 3, the same one ShowUpgradeReward had on display.
  const int level = InventoryManager::Instance()->GetItemLevel(itemId);
  RefreshItem(lure);
  // The unlock earns nothing.
  if (level > 1) ClaimRewards(lure->TryGetLevelUpgradeReward(level - 1).value_or(RewardIds::None));
}

// The early returns come before `_animating` is set, so a level without a reward does not block
// the upgrade button's click.
Task<> InventoryMenuLures::ClaimRewards(RewardIds rewardId) {
  if (rewardId == RewardIds::None) co_return;
  const Shared<RewardConfigScriptable> reward = GameWrapper::Instance()->GetRewardConfig(rewardId);
  if (!reward) co_return;
  _animating = true;
  // The reward is granted in full before the first shower, so closing the page during the showers
  // costs the player nothing but the effect. With 50 XP, 10 coins and nothing else, two showers
  // run for about two seconds in all.
  InventoryManager::Instance()->GiveRewards(reward, "Lure", "UpgradeReward");
  const std::pair<ParticleShowerIds, int> showers[] = {{ParticleShowerIds::Xp, reward->xp},
                                                       {ParticleShowerIds::Coins, reward->coins},
                                                       {ParticleShowerIds::Gems, reward->gems},
                                                       {ParticleShowerIds::Energy, reward->energy},
                                                       {ParticleShowerIds::Trophies, reward->trophies}};
  for (const auto& [shower, amount] : showers) {
    // The page may have been closed meanwhile.
    if (amount <= 0 || !_upgradeButton) continue;
    CurrencyManager::Instance()->ShowCurrencyParticles(shower, amount, _upgradeButton->Owner().Position());
    co_await RealSeconds(kSecondsPerShower);
  }
  _animating = false;
}

void InventoryMenuLures::SetupTutorialHighlighter(const Item& item, const Ref<InventoryItem>& card) {
  if (CurrentTutorialStage() != TutorialStepIds::Step14 || item->itemId != kTutorialLure) return;
  // The card is kept for step 15, where UpdateSelectedItemView equips it. Moving the stage on at
  // once means that a later rebuild does not scroll and highlight again.
  _tutorialItem = card;
  TutorialManager::Instance()->SetTutorialStage(TutorialStepIds::Step15);
  // Under the tutorial's finger, however tall the screen is.
  ScrollTo(*card);
  HighlightOnly(card->Owner());
}

void InventoryMenuLures::HandleTutorial() {
  if (CurrentTutorialStage() != TutorialStepIds::Step27) return;
  const Item lure = GameWrapper::Instance()->GetItemConfig(kTutorialLure);
  if (!lure) return;
  // SetupInventory has just cleared the previous tap, so this counts as a first one: it brings the
  // lure into the detail area and makes the upgrade button refer to it before that button is
  // highlighted.
  OnItemSelected(lure);
  HighlightOnly(_upgradeButton->Owner());
  OnTutorialHighlight.Raise();
}

}  // namespace Pelorix
