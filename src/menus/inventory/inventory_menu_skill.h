#pragma once

#include "menus/inventory/inventory_menu.h"

namespace Pelorix {

class Sprite;
class StatInfo;

// The powers page: two slots, of which the second opens with trophies.
class InventoryMenuSkill final : public InventoryMenu {
 public:
  static void Describe(Type<InventoryMenuSkill>& type);

  bool IsSecondSkillSlotUnlocked() const;

 private:
  void FirstFrame() override;
  void ApplyMenuSettings() override;
  ItemSorter PrepareSortingRules() const override;
  void UpdateSelectedItemView(const Item& item) override;
  void SetupSelectedItemView(const Item& item) override { SetupSelectedCard(item); }
  void SetEquipButton2Interactable(bool interactable) override;
  void UpdateEquippedItemView(ItemIds equippedItem1, ItemIds equippedItem2) override;

  void ShowDuration(const ItemConfigScriptable& power, int level);
  void ShowStats(const ItemConfigScriptable& power, int level);
  void ShowSlot(ItemIds item, Image& background, const Ref<Image>& icon, Text& name, Text& level) const;
  void ShowSecondSlot(ItemIds item);
  void ShowSecondSlotLocked();
  Shared<Sprite> GetEquippedItemBgSprite(ItemIds itemId) const;
  void OnTrophiesUpdated();

  Ref<Text> _equippedSkillName1;
  Ref<Text> _equippedSkillName2;
  Ref<Text> _equippedSkill1Level;
  Ref<Text> _equippedSkill2Level;
  Ref<Image> _equippedSkill1Bg;
  Ref<Image> _equippedSkill2Bg;
  Ref<Image> _equippedSkill2LevelBg;
  Shared<Sprite> _equippedSkillBgSpriteCommon;
  Shared<Sprite> _equippedSkillBgSpriteRare;
  Shared<Sprite> _equippedSkillBgSpriteEpic;
  Shared<Sprite> _equippedSkillBgSpriteLegendary;
  Shared<Sprite> _equippedSkillBgSpriteLocked;

  Ref<SceneObject> _skill2UnlockInfo;
  Ref<Text> _skill2UnlockTrophyCount;
  Ref<Image> _skill2TrophyIcon;
  Shared<Sprite> _skillSlotLockedSprite;

  // The seconds that the next level adds, for power-ups that are timed. Its parent is shown and hidden.
  Ref<Text> _upgradeDescription;
  // One line for each stat of the selected power-up.
  std::vector<Ref<StatInfo>> _statInfos;
};

}  // namespace Pelorix
