#pragma once

#include "engine/reflect/asset.h"
#include "gamedata/ids/item_ids.h"

namespace Pelorix {

struct PerkItemLevelInfo {
  static void Describe(Type<PerkItemLevelInfo>& type);

  bool Locked() const { return statId == ItemStatIds::None; }

  ItemStatIds statId{};
  float value = 0;
};

struct PerkValue {
  ItemIds perkId{};
  float perkStatValue = 0;
};

// One perk. It has no level of its own: its table goes by the level of the item that carries it.
class PerkItemConfigScriptable : public Asset {
 public:
  static void Describe(Type<PerkItemConfigScriptable>& type);

  int GetMaxLevel() const;
  // These give the level's entry, or null.
  const PerkItemLevelInfo* TryGetLevelInfo(int itemLevel) const;
  const PerkItemLevelInfo* TryGetLevelInfo(int itemLevel, ItemStatIds requiredStat) const;
  const PerkItemLevelInfo* IsPerkItemUnlocked(int itemLevel) const;
  const PerkItemLevelInfo* IsPerkItemUnlocked(int itemLevel, ItemStatIds requiredStat) const;
  float GetPerkItemStatValueForLevel(ItemStatIds statId, int itemLevel) const;

  PerkItemIds perkItemId{};
  std::vector<PerkItemLevelInfo> perkItemLevelInfos;
};

}  // namespace Pelorix
