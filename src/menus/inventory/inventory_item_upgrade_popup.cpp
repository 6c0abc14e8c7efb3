/*
 * Fills a popup with one item at its current level and at the next, and sells the step between.
 * Setup looks up the item's config and keeps it; the stat lines, the perk lines and the purchase
 * all work from that stored config, so it has to run before a click can buy anything. An upgrade
 * click ends by closing the popup, and `_upgrading` keeps the two click handlers from cutting
 * across each other.
 */
#include "menus/inventory/inventory_item_upgrade_popup.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/popups/popup.h"
#include "gamedata/currencies/currency_manager.h"
#include "gamedata/inventory/inventory_manager.h"
#include "gamedata/inventory/perk_item_config_scriptable.h"
#include "gamedata/presentation/item_icon_level.h"
#include "gamedata/presentation/menu_wrapper_scriptable.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/registry/show_icon.h"
#include "menus/inventory/buy_upgrade.h"
#include "menus/inventory/stat_info.h"
#include "menus/inventory/upgrade_button.h"

namespace Pelorix {

REGISTER_TYPE(InventoryItemUpgradePopup);

void InventoryItemUpgradePopup::Describe(Type<InventoryItemUpgradePopup>& type) {
  using Self = InventoryItemUpgradePopup;
  type.Field("_titleLabel", &Self::_titleLabel)
      .Field("_itemIconNow", &Self::_itemIconNow)
      .Optional("_itemIconLevelNow", &Self::_itemIconLevelNow)
      .Field("_itemIconUpgraded", &Self::_itemIconUpgraded)
      .Optional("_itemIconLevelUpgraded", &Self::_itemIconLevelUpgraded)
      .Field("_upgradeButton", &Self::_upgradeButton)
      .Field("_statInfoPrefab", &Self::_statInfoPrefab)
      .Field("_statInfoGroup", &Self::_statInfoGroup)
      .Action("OnCloseClicked", &Self::OnCloseClicked);
}

void InventoryItemUpgradePopup::Wake() {
  Listen(_upgradeButton->GetButton()->OnClick, &InventoryItemUpgradePopup::OnUpgradeClicked);
}

// With no config for the item it returns at once and the popup keeps its prefab content. Stat
// lines are added and not cleared, so a second call would append a second set below the first.
void InventoryItemUpgradePopup::Setup(ItemIds itemId) {
  const Ref<GameWrapper> registry = GameWrapper::Instance();
  _itemConfig = registry->GetItemConfig(itemId);
  if (!_itemConfig) return;
  const int level = InventoryManager::Instance()->GetItemLevel(itemId);
  const int maxLevel = _itemConfig->GetMaxLevel();
  _titleLabel->SetText(registry->GetItemName(itemId));
  if (_itemIconLevelNow) _itemIconLevelNow->SetLevel(level, maxLevel);
  if (_itemIconLevelUpgraded) _itemIconLevelUpgraded->SetLevel(level + 1, maxLevel);
  ShowIcon(_itemIconNow, registry->GetItemIconAsync(itemId));
  ShowIcon(_itemIconUpgraded, registry->GetItemIconAsync(itemId));

  // At level 3 of 5 the button is on with a price, and the stats are those of level 4. At 5 of 5
  // the button is off, its text is left alone, and the stats are those of level 5.
  const bool hasNextLevel = level < maxLevel;
  _upgradeButton->GetButton()->SetInteractable(hasNextLevel);
  if (hasNextLevel) {
    const int price = InventoryManager::Instance()->GetUpgradeCostCoins(itemId);
    _upgradeButton->Setup(CurrencyIds::Coin, price, Config<MenuWrapperScriptable>()->GetUpgradeText(),
                          price <= 0);
  }
  const int nextLevel = hasNextLevel ? level + 1 : level;
  SetupStats(nextLevel);
  SetupPerkItems(level, nextLevel);
}

void InventoryItemUpgradePopup::SetupStats(int itemLevel) {
  for (const ItemStatValue& stat :
       InventoryManager::Instance()->GetItemStats(_itemConfig->itemId, itemLevel)) {
    CreateStatInfo()->Setup(stat.statId, stat.value, {.showStatName = true});
  }
}

// Goes by the next level's perks. Those still locked there are skipped, one whose stat is absent
// from the current list is announced as new, and the rest show their next value. If either list is
// missing, no perk line appears.
void InventoryItemUpgradePopup::SetupPerkItems(int itemLevel, int nextLevel) {
  const auto perksNow = GameWrapper::Instance()->GetItemPerkLevelInfos(_itemConfig->itemId, itemLevel);
  const auto perksNext = GameWrapper::Instance()->GetItemPerkLevelInfos(_itemConfig->itemId, nextLevel);
  if (!perksNow || !perksNext) return;
  for (const PerkItemLevelInfo& perk : *perksNext) {
    if (perk.Locked()) continue;
    if (std::ranges::find(*perksNow, perk.statId, &PerkItemLevelInfo::statId) == perksNow->end()) {
      CreateStatInfo()->SetupNew();
    } else {
      CreateStatInfo()->Setup(perk.statId, perk.value, {.showStatName = true});
    }
  }
}

Ref<StatInfo> InventoryItemUpgradePopup::CreateStatInfo() {
  const Ref<SceneObject> line = Instantiate(_statInfoPrefab, _statInfoGroup);
  line->SetActive(true);
  return line->Get<StatInfo>();
}

void InventoryItemUpgradePopup::OnUpgradeClicked() {
  // While the purchase runs, a second click returns here and OnCloseClicked refuses to destroy the
  // popup. The flag has to be cleared before the closing call below, or that call would do
  // nothing. The popup closes whether or not the purchase succeeded.
  if (std::exchange(_upgrading, true)) return;
  if (_itemConfig && BuyUpgrade(*_itemConfig)) CurrencyManager::Instance()->DequeueAllVisuals();
  _upgrading = false;
  OnCloseClicked();
}

void InventoryItemUpgradePopup::OnCloseClicked() {
  if (!_upgrading) Owner().Get<Popup>()->Destroy();
}

}  // namespace Pelorix
