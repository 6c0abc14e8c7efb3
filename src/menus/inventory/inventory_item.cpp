/*
 * Fills an item's card from its config and from what the inventory, badge and trophy road managers
 * report, and animates it after an upgrade. SetupItem keeps the config that the other methods
 * read, and then draws the locked or unlocked look, the picture, the progress and the badge. A tap
 * arrives in ItemSelected, which tells the callback and then clears the badge and the new mark.
 * UpgradeAnimation and StopUpgradeAnimation work on the same scales, and rely on the text scale
 * that FirstFrame saved.
 */
#include "menus/inventory/inventory_item.h"

#include "engine/engine.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "framework/highlight/highlighter.h"
#include "framework/localization/localization_manager.h"
#include "framework/motion/scale_routines.h"
#include "framework/widgets/simple_fill_bar.h"
#include "gamedata/inventory/inventory_manager.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/registry/show_icon.h"
#include "menus/hub/menu_base.h"
#include "menus/hub/menu_handler.h"
#include "menus/inventory/optional_parts.h"
#include "menus/shop/shop_ui_handler.h"
#include "progression/badges/badge_manager.h"
#include "progression/trophyroad/trophy_road_manager.h"

namespace Pelorix {
namespace {

// The pulse of the level text fills this same time: 0.5 seconds of waiting, 0.5 growing, 1 holding
// and 0.5 shrinking make 2.5. Change one of these and the others need another look.
constexpr float kCelebrationSeconds = 2.5f;
constexpr float kCelebrationScale = 1.5f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kQuickScaleSeconds = 0.2f;
// The step is for a frame, not a second, so the rays turn faster at a higher frame rate: 60
// degrees a second at 60 frames, 30 at 30.
constexpr float kRayDegreesPerFrame = -1;
constexpr float kLevelPulseScale = 1.8f;
constexpr float kLevelPulseHoldSeconds = 1;

}  // namespace

REGISTER_TYPE(InventoryItem);

void InventoryItem::Describe(Type<InventoryItem>& type) {
  using Self = InventoryItem;
  type.Optional("_itemIcon", &Self::_itemIcon)
      .Field("_changeIconColor", &Self::_changeIconColor)
      .Field("_itemIconColorUnlocked", &Self::_itemIconColorUnlocked)
      .Field("_itemIconColorLocked", &Self::_itemIconColorLocked)
      .Optional("_nameText", &Self::_nameText)
      .Optional("_rarityText", &Self::_rarityText)
      .Optional("_backgroundImage", &Self::_backgroundImage)
      .Field("_staticBackground", &Self::_staticBackground)
      .Field("_useOneLockedBackground", &Self::_useOneLockedBackground)
      .Optional("_backgroundLocked", &Self::_backgroundLocked)
      .Optional("_backgroundCommon", &Self::_backgroundCommon)
      .Optional("_backgroundRare", &Self::_backgroundRare)
      .Optional("_backgroundEpic", &Self::_backgroundEpic)
      .Optional("_backgroundLegendary", &Self::_backgroundLegendary)
      .Optional("_levelBG", &Self::_levelBG)
      .Optional("_newBG", &Self::_newBG)
      .Optional("_levelBGLocked", &Self::_levelBGLocked)
      .Optional("_levelText", &Self::_levelText)
      .Optional("_locked", &Self::_locked)
      .Field("_lockedHiddenObjects", &Self::_lockedHiddenObjects)
      .Field("_useUnlockInfo", &Self::_useUnlockInfo)
      .Optional("_unlockInfo", &Self::_unlockInfo)
      .Optional("_unlockInfoTrophyCount", &Self::_unlockInfoTrophyCount)
      .Optional("_unlockInfoTrophyIcon", &Self::_unlockInfoTrophyIcon)
      .Field("_useFillBar", &Self::_useFillBar)
      .Optional("_fillBar", &Self::_fillBar)
      .Field("_showShardCount", &Self::_showShardCount)
      .Optional("_shardCountText", &Self::_shardCountText)
      .Field("_useBuyMoreView", &Self::_useBuyMoreView)
      .Optional("_buyMoreView", &Self::_buyMoreView)
      .Optional("_buyMoreViewShardCountText", &Self::_buyMoreViewShardCountText)
      .Optional("_upgradeAvailableIndicator", &Self::_upgradeAvailableIndicator)
      .Field("_upgradeOverlapsWithLevelInfo", &Self::_upgradeOverlapsWithLevelInfo)
      .Optional("_upgradeIndicatorLevelText", &Self::_upgradeIndicatorLevelText)
      .Optional("_badge", &Self::_badge)
      .Optional("_selectionHighlight", &Self::_selectionHighlight)
      .Optional("_equippedBackground", &Self::_equippedBackground)
      .Optional("_equippedIndicator", &Self::_equippedIndicator)
      .Optional("_equipButton", &Self::_equipButton)
      .Optional("_equipText", &Self::_equipText)
      .Optional("_rayTransform", &Self::_rayTransform)
      .Optional("_sparkleEffect", &Self::_sparkleEffect)
      .Action("ItemSelected", &Self::ItemSelected)
      .Action("OnEquipClicked", &Self::OnEquipClicked)
      .Action("OnBuyMoreClicked", &Self::OnBuyMoreClicked);
}

void InventoryItem::FirstFrame() {
  // The rays stay at scale zero until an upgrade is celebrated.
  if (_rayTransform) _rayTransform->SetLocalScale(Vec3(0));
  // Keeps the scale that the text was laid out with, because the pulse and StopUpgradeAnimation
  // have to return to it and it need not be 1.
  if (_levelText) _levelTextScale = _levelText->Owner().LocalScale().x;
  ShowPart(_upgradeIndicatorLevelText, _upgradeOverlapsWithLevelInfo);
}

void InventoryItem::SetupItem(const Shared<ItemConfigScriptable>& itemConfig) {
  _itemConfig = itemConfig;
  const ItemIds item = itemConfig->itemId;
  WritePart(_rarityText, itemConfig->GetRarityText());
  WritePart(_nameText, GameWrapper::Instance()->GetItemName(item));

  const int level = InventoryManager::Instance()->GetItemLevel(item);
  // Level 0 stands for an item that the player does not have yet.
  const bool unlocked = level > 0;
  if (unlocked) {
    ShowUnlocked(level);
  } else {
    ShowLocked();
  }
  ShowPart(_levelBGLocked, !unlocked);
  ShowPart(_locked, !unlocked);
  // With the option off, the view is left as it was rather than hidden.
  if (_useBuyMoreView) ShowPart(_buyMoreView, unlocked);
  if (_useUnlockInfo) ShowUnlockInfo(!unlocked);
  ShowPicture(unlocked);
  // Has to come after the lock and the level backgrounds are set, since it may hide them again in
  // favour of the upgrade mark. Run earlier, its changes would be overwritten.
  ShowProgress(level);
  ToggleBadge(BadgeManager::Instance()->InventoryItemHasBadge(item));
  SetLockedObjectsVisible(unlocked);
}

void InventoryItem::ShowLocked() {
  ShowPart(_newBG, false);
  ShowPart(_levelBG, false);
  WritePart(_levelText, "");
  // One shared sprite hides the rarity of a locked item; without the option a locked card looks
  // like an unlocked one of its rarity.
  if (_useOneLockedBackground) return ChangeBackground(_backgroundLocked);
  ShowRarityBackground();
}

void InventoryItem::ShowUnlocked(int level) {
  const Ref<InventoryManager> inventory = InventoryManager::Instance();
  const bool isNew = inventory->IsItemNew(_itemConfig->itemId);
  // An item that can't rise above level 1 gets no level background, as its level tells the player
  // nothing.
  const bool hasOneLevel = level == 1 && _itemConfig->GetMaxLevel() <= 1;
  ShowPart(_newBG, isNew);
  // The new mark and the level background exclude each other. A new item at level 1 of 10 shows
  // only the mark, and once seen only the level background.
  ShowPart(_levelBG, !isNew && !hasOneLevel);
  WritePart(_levelText, ToText(level));
  ShowRarityBackground();

  const std::string shards = fmt::format("x{}", inventory->GetShardCount(_itemConfig->shardId));
  if (_showShardCount) WritePart(_shardCountText, shards);
  if (_useBuyMoreView) WritePart(_buyMoreViewShardCountText, shards);
}

void InventoryItem::ShowRarityBackground() {
  switch (_itemConfig->rarity) {
    case Rarities::Common:
      return ChangeBackground(_backgroundCommon);
    case Rarities::Rare:
      return ChangeBackground(_backgroundRare);
    case Rarities::Epic:
      return ChangeBackground(_backgroundEpic);
    case Rarities::Legendary:
      return ChangeBackground(_backgroundLegendary);
    case Rarities::Boss:
      // No sprite belongs to this rarity, so the card keeps the background that it already has.
      return;
  }
}

void InventoryItem::ShowPicture(bool unlocked) {
  if (!_itemIcon) return;
  ShowIcon(_itemIcon, GameWrapper::Instance()->GetItemIconAsync(_itemConfig->itemId, unlocked));
  // The tint does not wait for the picture: it is set on the image at once, and applies to
  // whichever sprite the image shows.
  if (_changeIconColor) _itemIcon->SetColor(unlocked ? _itemIconColorUnlocked : _itemIconColorLocked);
}

void InventoryItem::ShowUnlockInfo(bool locked) {
  // Empty both for an unlocked item and for a locked one for which the trophy road has no count;
  // either way the info is hidden.
  const std::optional<int> trophies =
      locked ? TrophyRoadManager::Instance()->TryGetItemUnlockTrophyCount(_itemConfig->itemId) : std::nullopt;
  ShowPart(_unlockInfo, trophies.has_value());
  if (!trophies) return;
  WritePart(_unlockInfoTrophyCount, ToText(*trophies));
  ShowIcon(_unlockInfoTrophyIcon,
           GameWrapper::Instance()->GetPlayerProfileIconAsync(PlayerProfileId::Trophy));
}

void InventoryItem::ShowProgress(int level) {
  const Ref<InventoryManager> inventory = InventoryManager::Instance();
  const bool canUpgrade = inventory->CanUpgradeItemNow(*_itemConfig);
  ShowPart(_upgradeAvailableIndicator, canUpgrade);
  // Runs for locked items too, if the inventory allows the upgrade. The lock then gives way to the
  // mark, and the level text stays empty instead of reading 0.
  if (canUpgrade && _upgradeOverlapsWithLevelInfo) {
    ShowPart(_locked, false);
    ShowPart(_levelBG, false);
    ShowPart(_newBG, false);
    WritePart(_upgradeIndicatorLevelText, level > 0 ? ToText(level) : "");
  }

  if (!_useFillBar || !_fillBar) return;
  // The top level is handled first, so no cost is asked for a level that does not exist. Below it
  // the bar compares shards held with shards needed: 30 held at a cost of 50 are passed on as 30
  // and 50.
  if (level >= _itemConfig->GetMaxLevel()) return _fillBar->SetFull(Localize("loc_item_max"));
  _fillBar->SetFillAmout(static_cast<float>(inventory->GetShardCount(_itemConfig->shardId)),
                         static_cast<float>(inventory->GetUpgradeCostShards(_itemConfig->itemId)));
}

ItemIds InventoryItem::GetItemId() const {
  if (_itemConfig) return _itemConfig->itemId;
  Log::Error("InventoryItem has not been initialized yet");
  return ItemIds::None;
}

void InventoryItem::ItemSelected() {
  if (!_itemConfig) return;
  // The callback runs before the badge and the new mark are cleared, so it can still find the item
  // marked as new.
  if (_itemSelectedCallback) _itemSelectedCallback(_itemConfig);

  const ItemIds item = _itemConfig->itemId;
  if (BadgeManager::Instance()->InventoryItemHasBadge(item)) {
    BadgeManager::Instance()->RemoveInventoryItemBadge(item);
    ToggleBadge(false);
  }
  if (!InventoryManager::Instance()->IsItemNew(item)) return;
  InventoryManager::Instance()->MarkItemAsSeen(item);
  // The item now counts as seen in any case. The backgrounds are swapped only if the new mark is
  // showing; when the upgrade mark has taken its place, both stay hidden.
  if (!_newBG || !_newBG->Owner().IsActiveSelf()) return;
  ShowPart(_newBG, false);
  ShowPart(_levelBG, true);
}

void InventoryItem::OnBuyMoreClicked() {
  if (!MenuBase::IsReachable(MenuIds::Shop)) return;
  // The tab is chosen before the change of menu, so that it is already set when the shop comes up.
  ShopUIHandler::targetTab = ShopUIHandler::Tabs::Powers;
  MenuHandler::GoToMenu(MenuIds::Shop);
}

void InventoryItem::ToggleEquippedIndicator(bool value) {
  EnablePart(_equippedIndicator, value);
  EnablePart(_equippedBackground, value);
  ShowPart(_equipButton, value);
  // The item is looked up only when value is true, so clearing the indicator on a card without an
  // item logs no error.
  ShowPart(_equipText, value && InventoryManager::Instance()->IsItemUnlocked(GetItemId()));
  if (value) WritePart(_equipText, Localize("loc_equipped"));
}

void InventoryItem::ToggleSelectionHighlight(bool value) { EnablePart(_selectionHighlight, value); }

void InventoryItem::ToggleBadge(bool visible) { EnablePart(_badge, visible); }

void InventoryItem::ChangeBackground(const Shared<Sprite>& sprite) {
  // A static background ignores rarity and lock alike, as all sprite changes on the card pass
  // through here.
  if (_backgroundImage && !_staticBackground) _backgroundImage->SetSprite(sprite);
}

void InventoryItem::SetLockedObjectsVisible(bool visible) {
  for (const Ref<SceneObject>& object : _lockedHiddenObjects) ShowPart(object, visible);
}

Routine InventoryItem::UpgradeAnimation() {
  // Ends a pulse or scaling that is still running on this card; otherwise two routines would pull
  // at the same scale.
  StopAllRoutines();
  if (_sparkleEffect) _sparkleEffect->Play();
  ScaleTo(_rayTransform, 1, kQuickScaleSeconds);
  ScaleTo(&Owner(), kCelebrationScale, kGrowSeconds);
  // Runs beside the loop below, which only turns the rays and keeps this routine alive for the
  // length of the celebration. At its end the card is still enlarged, until StopUpgradeAnimation
  // shrinks it.
  if (_levelText) Start(PulseLevelText());
  const Quat turn = glm::angleAxis(glm::radians(kRayDegreesPerFrame), kForward);
  for (float elapsed = 0; elapsed < kCelebrationSeconds; elapsed += GameTime::Delta()) {
    if (_rayTransform) _rayTransform->SetLocalRotation(_rayTransform->LocalRotation() * turn);
    co_await NextFrame();
  }
}

Routine InventoryItem::PulseLevelText() {
  // Lets the card finish growing before the text starts.
  co_await RealSeconds(kGrowSeconds);
  co_await AnimateSize(&_levelText->Owner(), kLevelPulseScale, kGrowSeconds);
  co_await RealSeconds(kLevelPulseHoldSeconds);
  co_await AnimateSize(&_levelText->Owner(), _levelTextScale, kGrowSeconds);
}

void InventoryItem::StopUpgradeAnimation() {
  // Comes first, because the scalings started below are routines of this card too and would be
  // stopped with the rest.
  StopAllRoutines();
  ScaleTo(_rayTransform, 0, kQuickScaleSeconds);
  ScaleTo(&Owner(), 1, kQuickScaleSeconds);
  // The pulse may have been cut off halfway, so the text is brought back from whatever scale it
  // had reached.
  if (_levelText) ScaleTo(&_levelText->Owner(), _levelTextScale, kQuickScaleSeconds);
  if (_sparkleEffect) _sparkleEffect->Stop();
  Highlighter::ResetHighlight();
}

// At once on a hidden card, which runs no routines.
void InventoryItem::ScaleTo(const Ref<SceneObject>& object, float scale, float seconds) {
  // Lets callers pass the rays without a check. The level text needs its own check, since its
  // owner is read before the call.
  if (!object) return;
  if (!Owner().IsActiveInHierarchy()) return object->SetLocalScale(Vec3(scale));
  Start(AnimateSize(object, scale, seconds));
}

}  // namespace Pelorix
