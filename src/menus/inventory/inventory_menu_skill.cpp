/*
 * Runs the skills page, with two equip slots of which the second opens at a trophy count.
 * IsSecondSkillSlotUnlocked is the single test for that lock, and both the equip button and the
 * slot's drawing depend on it. A trophy update redraws the slots with the items they already hold,
 * so the second can change from locked to open. Selecting a skill fills its description, its gain
 * from an upgrade and its stat lines, all read from the level the player has.
 */
#include "menus/inventory/inventory_menu_skill.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "framework/localization/localization_manager.h"
#include "gamedata/inventory/inventory_manager.h"
#include "gamedata/presentation/menu_config_scriptable.h"
#include "gamedata/profile/player_profile_manager.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/registry/show_icon.h"
#include "menus/inventory/optional_parts.h"
#include "menus/inventory/stat_info.h"
#include "progression/trophyroad/trophy_road_manager.h"

namespace Pelorix {
namespace {

// ShowDuration puts this stat into the description as seconds.
constexpr ItemStatIds kDurationStat = ItemStatIds::ItemStat5;

}  // namespace

REGISTER_TYPE(InventoryMenuSkill);

void InventoryMenuSkill::Describe(Type<InventoryMenuSkill>& type) {
  using Self = InventoryMenuSkill;
  type.Base<InventoryMenu>()
      .Field("_equippedSkillName1", &Self::_equippedSkillName1)
      .Field("_equippedSkillName2", &Self::_equippedSkillName2)
      .Field("_equippedSkill1Level", &Self::_equippedSkill1Level)
      .Field("_equippedSkill2Level", &Self::_equippedSkill2Level)
      .Field("_equippedSkill1Bg", &Self::_equippedSkill1Bg)
      .Field("_equippedSkill2Bg", &Self::_equippedSkill2Bg)
      .Field("_equippedSkill2LevelBg", &Self::_equippedSkill2LevelBg)
      .Field("_equippedSkillBgSpriteCommon", &Self::_equippedSkillBgSpriteCommon)
      .Field("_equippedSkillBgSpriteRare", &Self::_equippedSkillBgSpriteRare)
      .Field("_equippedSkillBgSpriteEpic", &Self::_equippedSkillBgSpriteEpic)
      .Field("_equippedSkillBgSpriteLegendary", &Self::_equippedSkillBgSpriteLegendary)
      .Field("_equippedSkillBgSpriteLocked", &Self::_equippedSkillBgSpriteLocked)
      .Field("_skill2UnlockInfo", &Self::_skill2UnlockInfo)
      .Field("_skill2UnlockTrophyCount", &Self::_skill2UnlockTrophyCount)
      .Field("_skill2TrophyIcon", &Self::_skill2TrophyIcon)
      .Field("_skillSlotLockedSprite", &Self::_skillSlotLockedSprite)
      .Optional("_upgradeDescription", &Self::_upgradeDescription)
      .Field("_statInfos", &Self::_statInfos);
}

void InventoryMenuSkill::FirstFrame() {
  InventoryMenu::FirstFrame();
  Listen(PlayerProfileManager::OnTrophiesUpdated, &InventoryMenuSkill::OnTrophiesUpdated);
  // The base has set up the page by now, so the lock is applied on top of its result.
  if (!IsSecondSkillSlotUnlocked()) SetEquipButton2Interactable(false);
}

void InventoryMenuSkill::ApplyMenuSettings() {
  EquipDefaultItem(ItemEquipSlot::Slot1, _menuConfig->defaultEquippedSkillItem1);
  EquipDefaultItem(ItemEquipSlot::Slot2, _menuConfig->defaultEquippedSkillItem2);
}

// Skills have sorting settings of their own, so changing the order of the rods leaves this page as
// it is.
ItemSorter InventoryMenuSkill::PrepareSortingRules() const {
  return {_menuConfig->skillInventorySortingMethodPrimary, _menuConfig->skillInventorySortingMethodSecondary,
          _menuConfig->skillInventoryInvertPrimarySorting, _menuConfig->skillInventoryInvertSecondarySorting};
}

// The highest count ever reached is compared, so losing trophies doesn't lock the slot again.
// Reaching the threshold exactly is enough: with 500 required, 499 is locked and 500 is open.
bool InventoryMenuSkill::IsSecondSkillSlotUnlocked() const {
  return TrophyRoadManager::Instance()->GetMaxTrophiesReached() >= _menuConfig->secondSkillUnlockTrophyCount;
}

// Every request to enable the button through this method is checked against the lock, so a caller
// need not know about trophies. Disabling passes straight through.
void InventoryMenuSkill::SetEquipButton2Interactable(bool interactable) {
  InventoryMenu::SetEquipButton2Interactable(interactable && IsSecondSkillSlotUnlocked());
}

void InventoryMenuSkill::OnTrophiesUpdated() {
  UpdateEquippedItemView(EquippedItem(ItemEquipSlot::Slot1), EquippedItem(ItemEquipSlot::Slot2));
}

void InventoryMenuSkill::UpdateSelectedItemView(const Item& item) {
  InventoryMenu::UpdateSelectedItemView(item);
  const int level = InventoryManager::Instance()->GetItemLevel(item->itemId);
  ShowDuration(*item, level);
  ShowStats(*item, level);
}

void InventoryMenuSkill::ShowDuration(const ItemConfigScriptable& power, int level) {
  // A locked skill has level 0 and is described with its level 1 duration.
  const float seconds = power.GetStatForLevel(kDurationStat, std::max(level, 1));
  WritePart(_itemDescription,
            FormatPattern(GameWrapper::Instance()->GetItemDescription(power.itemId), {seconds}));
  if (!_upgradeDescription) return;
  const bool atMax = level >= power.GetMaxLevel();
  // The gain is the difference between two levels, not the new total: 5 seconds now and 6.5 at the
  // next level give 1.5. At level 0 both sides are level 1, so it would be 0, and the next line
  // hides the parent instead. At the top level the result is dropped for a dash.
  const float gain = power.GetStatForLevel(kDurationStat, level + 1) - seconds;
  _upgradeDescription->Owner().Parent()->SetActive(atMax || level > 0);
  _upgradeDescription->SetText(atMax ? "-" : FormatPattern(Localize("loc_power_seconds"), {gain}));
}

void InventoryMenuSkill::ShowStats(const ItemConfigScriptable& power, int level) {
  const std::vector<ItemStatValue> stats =
      InventoryManager::Instance()->GetItemStats(power.itemId, std::max(level, 1));
  for (int i = 0; i < Count(_statInfos); ++i) {
    ShowPart(_statInfos.at(i), i < Count(stats));
    // There may be more lines than stats. The extra ones are hidden above and must be skipped
    // before the lookup, which would be out of range.
    if (i >= Count(stats)) continue;
    const auto [stat, value] = stats.at(i);
    StatInfoOptions options{.showStatName = true};
    // An upgrade value is given only between the ends. With a top level of 5, levels 1 to 4 get
    // one, while 0 and 5 show the plain value.
    if (level > 0 && level < power.GetMaxLevel())
      options.upgradeValue = power.GetStatForLevel(stat, level + 1);
    _statInfos.at(i)->Setup(stat, value, options);
  }
}

// The second slot has three states. Locked shows the unlock info and a lock icon, empty shows just
// a name line, and filled shows icon, name and level. The shared parts are switched here before
// the contents are written.
void InventoryMenuSkill::UpdateEquippedItemView(ItemIds equippedItem1, ItemIds equippedItem2) {
  if (equippedItem1 != ItemIds::None) {
    ShowSlot(equippedItem1, *_equippedSkill1Bg, _equippedItem1Icon, *_equippedSkillName1,
             *_equippedSkill1Level);
  }
  const bool unlocked = IsSecondSkillSlotUnlocked();
  _equippedSkillName2->SetEnabled(unlocked);
  _skill2UnlockInfo->SetActive(!unlocked);
  ShowPart(_equippedSkill2LevelBg, unlocked && equippedItem2 != ItemIds::None);
  // The same image shows the lock sprite and the skill's icon, so it is off only when the slot is
  // open and empty.
  _equippedItem2Icon->SetEnabled(!unlocked || equippedItem2 != ItemIds::None);
  if (!unlocked) return ShowSecondSlotLocked();
  ShowSecondSlot(equippedItem2);
}

void InventoryMenuSkill::ShowSlot(ItemIds item, Image& background, const Ref<Image>& icon, Text& name,
                                  Text& level) const {
  background.SetSprite(GetEquippedItemBgSprite(item));
  ShowIcon(icon, GameWrapper::Instance()->GetItemIconAsync(item));
  name.SetText(GameWrapper::Instance()->GetItemName(item));
  level.SetText(ToText(InventoryManager::Instance()->GetItemLevel(item)));
}

void InventoryMenuSkill::ShowSecondSlot(ItemIds item) {
  if (item != ItemIds::None) {
    return ShowSlot(item, *_equippedSkill2Bg, _equippedItem2Icon, *_equippedSkillName2,
                    *_equippedSkill2Level);
  }
  // An empty slot borrows the locked background, but its name line tells the two apart, since that
  // is off while locked.
  _equippedSkill2Bg->SetSprite(_equippedSkillBgSpriteLocked);
  _equippedSkillName2->SetKey("loc_power_empty_slot");
}

void InventoryMenuSkill::ShowSecondSlotLocked() {
  _equippedSkill2Bg->SetSprite(_equippedSkillBgSpriteLocked);
  _equippedItem2Icon->SetSprite(_skillSlotLockedSprite);
  // The number shown is the one the unlock test compares with, so text and lock can't disagree.
  _skill2UnlockTrophyCount->SetText(ToText(_menuConfig->secondSkillUnlockTrophyCount));
  ShowIcon(_skill2TrophyIcon, GameWrapper::Instance()->GetPlayerProfileIconAsync(PlayerProfileId::Trophy));
}

Shared<Sprite> InventoryMenuSkill::GetEquippedItemBgSprite(ItemIds itemId) const {
  const Item item = GameWrapper::Instance()->GetItemConfig(itemId);
  // An item without a configuration gets the common background, as does a rarity not listed below.
  switch (item ? item->rarity : Rarities::Common) {
    case Rarities::Rare:
      return _equippedSkillBgSpriteRare;
    case Rarities::Epic:
      return _equippedSkillBgSpriteEpic;
    case Rarities::Legendary:
      return _equippedSkillBgSpriteLegendary;
    default:
      return _equippedSkillBgSpriteCommon;
  }
}

}  // namespace Pelorix
