/*
 * Works out what a perk gives from the level of the item that carries it. Row n of
 * perkItemLevelInfos belongs to level n, and each look-up starts from the one-argument
 * TryGetLevelInfo. The other overloads narrow that row by stat or lock state and turn a mismatch
 * into null, which GetPerkItemStatValueForLevel turns into 0.
 */
#include "gamedata/inventory/perk_item_config_scriptable.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "gamedata/registry/entry_lookup.h"

namespace Pelorix {

REGISTER_TYPE(PerkItemConfigScriptable);

void PerkItemLevelInfo::Describe(Type<PerkItemLevelInfo>& type) {
  type.Field("statId", &PerkItemLevelInfo::statId).Field("value", &PerkItemLevelInfo::value);
}

void PerkItemConfigScriptable::Describe(Type<PerkItemConfigScriptable>& type) {
  type.Field("perkItemId", &PerkItemConfigScriptable::perkItemId)
      .Field("perkItemLevelInfos", &PerkItemConfigScriptable::perkItemLevelInfos);
}

// Levels start at 0, so 5 rows give a maximum of 4. The clamp keeps an empty table at 0 instead of
// -1.
int PerkItemConfigScriptable::GetMaxLevel() const { return std::max(0, Count(perkItemLevelInfos) - 1); }

const PerkItemLevelInfo* PerkItemConfigScriptable::TryGetLevelInfo(int itemLevel) const {
  return EntryAt(perkItemLevelInfos, itemLevel);
}

const PerkItemLevelInfo* PerkItemConfigScriptable::TryGetLevelInfo(int itemLevel,
                                                                   ItemStatIds requiredStat) const {
  const PerkItemLevelInfo* info = TryGetLevelInfo(itemLevel);
  return info && info->statId == requiredStat ? info : nullptr;
}

const PerkItemLevelInfo* PerkItemConfigScriptable::IsPerkItemUnlocked(int itemLevel) const {
  const PerkItemLevelInfo* info = TryGetLevelInfo(itemLevel);
  return info && !info->Locked() ? info : nullptr;
}

const PerkItemLevelInfo* PerkItemConfigScriptable::IsPerkItemUnlocked(int itemLevel,
                                                                      ItemStatIds requiredStat) const {
  // Asking for None gives null here, as a row with that stat is locked, while TryGetLevelInfo with
  // None can return it.
  return IsPerkItemUnlocked(itemLevel) ? TryGetLevelInfo(itemLevel, requiredStat) : nullptr;
}

float PerkItemConfigScriptable::GetPerkItemStatValueForLevel(ItemStatIds statId, int itemLevel) const {
  return ValueOf(TryGetLevelInfo(itemLevel, statId), &PerkItemLevelInfo::value).value_or(0);
}

}  // namespace Pelorix
