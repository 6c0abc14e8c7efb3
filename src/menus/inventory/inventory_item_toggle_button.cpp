/*
 * Shows an item on a button, with its level, name, shard count and on or off look. SetupItem
 * stores the item, type and slot, draws what depends on the item alone, and leaves the rest to
 * Refresh. Refresh reads shards and slot state from the inventory, so it can run again whenever
 * they change. While the button is enabled, two inventory events lead to it, each filtered to the
 * item shown here. SetEnabled then applies the on or off look.
 */
#include "menus/inventory/inventory_item_toggle_button.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "gamedata/inventory/inventory_manager.h"
#include "gamedata/inventory/item_config_scriptable.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/registry/show_icon.h"

namespace Pelorix {

REGISTER_TYPE(InventoryItemToggleButton);

void InventoryItemToggleButton::Describe(Type<InventoryItemToggleButton>& type) {
  using Self = InventoryItemToggleButton;
  type.Optional("_button", &Self::_button)
      .Field("_itemIcon", &Self::_itemIcon)
      .Field("_showItemLevel", &Self::_showItemLevel)
      .Optional("_itemLevel", &Self::_itemLevel)
      .Optional("_itemLevelText", &Self::_itemLevelText)
      .Field("_showItemName", &Self::_showItemName)
      .Optional("_itemNameText", &Self::_itemNameText)
      .Field("_showItemNameBackground", &Self::_showItemNameBackground)
      .Optional("_itemNameBackground", &Self::_itemNameBackground)
      .Field("_showInfoText", &Self::_showInfoText)
      .Optional("_infoText", &Self::_infoText)
      .Field("_showShardCount", &Self::_showShardCount)
      .Field("_hideShardCountOnZeroShards", &Self::_hideShardCountOnZeroShards)
      .Field("_disableButtonOnZeroShards", &Self::_disableButtonOnZeroShards)
      .Field("_allowBuyMoreOnZeroShards", &Self::_allowBuyMoreOnZeroShards)
      .Field("_refreshOnShardChange", &Self::_refreshOnShardChange)
      .Optional("_shardCount", &Self::_shardCount)
      .Optional("_shardCountText", &Self::_shardCountText)
      .Optional("_shardBuyMoreIcon", &Self::_shardBuyMoreIcon)
      .Optional("_backgroundImage", &Self::_backgroundImage)
      .Field("_staticBackground", &Self::_staticBackground)
      .Optional("_backgroundCommon", &Self::_backgroundCommon)
      .Optional("_backgroundRare", &Self::_backgroundRare)
      .Optional("_backgroundEpic", &Self::_backgroundEpic)
      .Optional("_backgroundLegendary", &Self::_backgroundLegendary)
      .Optional("_canvasGroup", &Self::_canvasGroup)
      .Field("_changeAlpha", &Self::_changeAlpha)
      .Field("_alphaEnabled", &Self::_alphaEnabled)
      .Field("_alphaDisabled", &Self::_alphaDisabled)
      .Field("_useHighlight", &Self::_useHighlight)
      .Optional("_selectionHighlight", &Self::_selectionHighlight)
      .Field("_changeHeight", &Self::_changeHeight)
      .Optional("_changeHeightObject", &Self::_changeHeightObject)
      .Field("_heightEnabled", &Self::_heightEnabled)
      .Field("_heightDisabled", &Self::_heightDisabled)
      .Field("_changeImage", &Self::_changeImage)
      .Optional("_changeImageObject", &Self::_changeImageObject)
      .Optional("_spriteEnabled", &Self::_spriteEnabled)
      .Optional("_spriteDisabled", &Self::_spriteDisabled)
      .Action("OnClick", &Self::OnClick);
}

void InventoryItemToggleButton::Enabling() {
  // Shard changes made while the button is disabled do not reach it; the count is read anew at the
  // next Refresh.
  ListenWhileEnabled(InventoryManager::OnShardCountChanged,
                     [this](ShardIds shard, int change, int oldCount, int newCount, const std::string&,
                            const std::string&) { OnShardCountChanged(shard, change, oldCount, newCount); });
  // The event's last argument is dropped, because Refresh asks the inventory for the slot's state
  // itself.
  ListenWhileEnabled(InventoryManager::OnEquippedSkillItemStateUpdated,
                     [this](ItemTypes itemType, ItemIds itemId, ItemEquipSlot slot, bool) {
                       OnEquippedSkillItemStateUpdated(itemType, itemId, slot);
                     });
}

void InventoryItemToggleButton::SetupItem(ItemTypes itemType, ItemIds itemId, ItemEquipSlot slot) {
  const Shared<ItemConfigScriptable> item = GameWrapper::Instance()->GetItemConfig(itemId);
  // An item without a config leaves the button as it was, still showing and tracking the earlier
  // item.
  if (!item) return;
  // These four are set before anything is drawn: ShowRarity and Refresh read them, and the event
  // handlers compare against them.
  _itemType = itemType;
  _itemId = itemId;
  _itemSlot = slot;
  _itemConfig = item;

  ShowRarity();
  ShowIcon(_itemIcon, GameWrapper::Instance()->GetItemIconAsync(itemId));
  if (_itemLevel) _itemLevel->SetActive(_showItemLevel);
  // The level is written here and not in Refresh, so a later change of level shows only after
  // another SetupItem.
  if (_itemLevelText) _itemLevelText->SetText(ToText(InventoryManager::Instance()->GetItemLevel(itemId)));
  if (_itemNameBackground) _itemNameBackground->SetActive(_showItemNameBackground);
  if (_itemNameText) _itemNameText->Owner().SetActive(_showItemName);
  if (_showItemName) _itemNameText->SetText(GameWrapper::Instance()->GetItemName(itemId));
  if (_infoText) _infoText->Owner().SetActive(_showInfoText);
  Refresh();
}

void InventoryItemToggleButton::ShowRarity() {
  const Rarities rarity = _itemConfig->rarity;
  // A rarity other than these four keeps the present background.
  if (rarity == Rarities::Common) ChangeBackground(_backgroundCommon);
  if (rarity == Rarities::Rare) ChangeBackground(_backgroundRare);
  if (rarity == Rarities::Epic) ChangeBackground(_backgroundEpic);
  if (rarity == Rarities::Legendary) ChangeBackground(_backgroundLegendary);
}

void InventoryItemToggleButton::ChangeBackground(const Shared<Sprite>& sprite) {
  // A missing sprite is ignored, so a button without art for some rarity keeps its old background
  // instead of going blank.
  if (_backgroundImage && sprite && !_staticBackground) _backgroundImage->SetSprite(sprite);
}

void InventoryItemToggleButton::Refresh() {
  // An event can arrive before the first SetupItem, when there is no item to show.
  if (!_itemConfig) return;
  const Ref<InventoryManager> inventory = InventoryManager::Instance();
  const int shards = inventory->GetShardCount(_itemConfig->shardId);
  const bool isEmpty = shards <= 0;
  // With both options on, 3 shards show as "x3" and 0 shards hide the count; without the hiding
  // option, 0 shows as "x0".
  if (_shardCount) _shardCount->SetActive(_showShardCount && !(isEmpty && _hideShardCountOnZeroShards));
  if (_shardCountText) _shardCountText->SetText(fmt::format("x{}", shards));
  // A power-up looks on only if its slot is switched on and it has shards left. For other types
  // the look is not touched here, and stays as SetEnabled last left it.
  if (_itemType == ItemTypes::SkillItem)
    SetEnabled(inventory->GetEquippedSkillItemEnabled(_itemSlot) && !isEmpty);
  // Without this option the button's interactable state is left to whoever else sets it.
  if (_disableButtonOnZeroShards) SetInteractable(!isEmpty);
  // Needs the option and an empty count together, so the icon goes away again as soon as there are
  // shards.
  if (_shardBuyMoreIcon) _shardBuyMoreIcon->SetActive(isEmpty && _allowBuyMoreOnZeroShards);
}

void InventoryItemToggleButton::SetEnabled(bool enabled) {
  // The canvas group decides whether the button has an on and off look at all: without one, _isOn,
  // the height, the sprite and the highlight stay as they are too.
  if (!_canvasGroup) return;
  _isOn = enabled;
  if (_changeAlpha) _canvasGroup->SetAlpha(enabled ? _alphaEnabled : _alphaDisabled);
  if (_changeHeight) _changeHeightObject->SetOffsetMin(enabled ? _heightEnabled : _heightDisabled);
  if (_changeImage) _changeImageObject->SetSprite(enabled ? _spriteEnabled : _spriteDisabled);
  // With _useHighlight off this still runs, and keeps the highlight hidden in both states.
  if (_selectionHighlight) _selectionHighlight->SetEnabled(_useHighlight && enabled);
}

void InventoryItemToggleButton::SetInteractable(bool interactable) {
  if (_button) _button->SetInteractable(interactable);
}

void InventoryItemToggleButton::SetInfoText(const std::string& text, const Color& color) {
  if (!_infoText) return;
  _infoText->SetText(text);
  _infoText->SetColor(color);
}

void InventoryItemToggleButton::OnShardCountChanged(ShardIds shard, int change, int oldCount, int newCount) {
  // The event tells of all shards, so those of other items are dropped here, as are reports in
  // which nothing changed.
  if (change == 0 || !_refreshOnShardChange || !_itemConfig || shard != _itemConfig->shardId) return;
  // A power-up that ran out is on again as soon as it has a charge.
  if (_itemType == ItemTypes::SkillItem && oldCount == 0 && newCount > 0) {
    // Done before Refresh, which reads this state back. Going from 0 to 3 switches the slot on;
    // going from 2 to 5 leaves it on or off as it was.
    InventoryManager::Instance()->SetEquippedSkillItemEnabled(_itemType, _itemId, _itemSlot, true);
  }
  Refresh();
}

void InventoryItemToggleButton::OnEquippedSkillItemStateUpdated(ItemTypes itemType, ItemIds itemId,
                                                                ItemEquipSlot slot) {
  // All three have to match, so the same item in another slot does not redraw this button.
  if (itemType == _itemType && itemId == _itemId && slot == _itemSlot) Refresh();
}

}  // namespace Pelorix
