/*
 * Fills a perk's icon, name and description from its config and the level of the item that carries
 * it. Setup finds the entry for that level, and a null entry stands for "locked" in all that
 * follows. Subclasses change the look through ShowState and the number's wording through
 * ValueText, while the order of the steps stays here.
 */
#include "menus/inventory/perk_item.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "framework/localization/localization_manager.h"
#include "gamedata/inventory/inventory_manager.h"
#include "gamedata/inventory/perk_item_config_scriptable.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/registry/show_icon.h"
#include "menus/inventory/optional_parts.h"

namespace Pelorix {

REGISTER_TYPE(PerkItem);

void PerkItem::Describe(Type<PerkItem>& type) {
  type.Optional("_nameLabel", &PerkItem::_nameLabel)
      .Optional("_descriptionLabel", &PerkItem::_descriptionLabel)
      .Optional("_icon", &PerkItem::_icon)
      .Field("_useSavedValueOverride", &PerkItem::_useSavedValueOverride)
      .Field("_showDescription", &PerkItem::_showDescription)
      .Field("_showItemStatName", &PerkItem::_showItemStatName)
      .Field("_showItemStatValue", &PerkItem::_showItemStatValue)
      .Field("_showItemStatMaxValue", &PerkItem::_showItemStatMaxValue);
}

void PerkItem::Setup(ItemIds itemId, PerkItemIds perkItemId) {
  const int level = InventoryManager::Instance()->GetItemLevel(itemId);
  // Level 0 counts as an item not owned, which locks its perks whatever their config says.
  Setup(itemId, perkItemId, level, level > 0);
}

void PerkItem::Setup(ItemIds itemId, PerkItemIds perkItemId, int itemLevel, bool itemIsUnlocked) {
  if (perkItemId == PerkItemIds::None) return;
  // Stored before ShowState and Description run, because SetupIcon and Description read the id
  // from the member.
  _perkItemId = perkItemId;
  const Shared<PerkItemConfigScriptable> perk = GameWrapper::Instance()->GetPerkItemConfig(perkItemId);
  if (!perk) return;
  // Despite its name, IsPerkItemUnlocked yields the entry for the level, or null when the perk is
  // still locked.
  const PerkItemLevelInfo* entry = itemIsUnlocked ? perk->IsPerkItemUnlocked(itemLevel) : nullptr;
  ShowState(entry != nullptr);
  WritePart(_nameLabel, GameWrapper::Instance()->GetPerkItemName(perkItemId));
  WritePart(_descriptionLabel, Description(itemId, entry));
}

std::string PerkItem::Description(ItemIds itemId, const PerkItemLevelInfo* entry) const {
  std::vector<std::string> lines;
  if (_showDescription) lines.push_back(GameWrapper::Instance()->GetPerkItemDescription(_perkItemId));
  // The locked line appears whatever the switches say. With all three on, an unlocked perk gets
  // description, stat name and value, and a locked one gets description and the locked line.
  if (!entry) lines.push_back(Localize("loc_locked"));
  if (entry && _showItemStatName) lines.push_back(GameWrapper::Instance()->GetItemStatName(entry->statId));
  if (entry && _showItemStatValue) {
    const std::optional<float> rerolled =
        InventoryManager::Instance()->TryGetPerkItemStatValue(itemId, _perkItemId);
    lines.push_back(ValueText(*entry, _useSavedValueOverride && rerolled ? *rerolled : entry->value));
  }
  return Join(lines, "\n");
}

std::string PerkItem::ValueText(const PerkItemLevelInfo& entry, float value) const {
  const Ref<GameWrapper> registry = GameWrapper::Instance();
  // A reroll adds to the level's base value, so a base of 10 with a highest bonus of 5 gives a
  // best of 15, even if `value` is already a rerolled 13.
  const float best = entry.value + registry->GetItemStatRerollMaxValue(entry.statId);
  return registry->GetItemStatPerkValueString(entry.statId, value, best);
}

void PerkItem::SetupIcon(bool unlocked) {
  ShowIcon(_icon, GameWrapper::Instance()->GetPerkItemIconAsync(_perkItemId, unlocked));
}

}  // namespace Pelorix
