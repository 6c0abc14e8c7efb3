#pragma once

#include "engine/core/enum.h"

namespace Pelorix {

// Save files hold these values and names: never renumber or rename a member.
// clang-format off

// Rods, power-ups and lures.
NAMED_ENUM(ItemIds,
  None,
  Item1 = 1, Item2, Item3, Item4, Item5, Item6, Item7, Item8, Item9, Item10, Item11, Item12, Item13, Item14,
  Item15, Item16, Item17, Item18, Item19, Item20, Item21, Item22, Item23, Item24, Item25, Item26, Item27,
  Item28, Item29, Item30, Item31, Item32, Item33, Item34, Item35, Item36, Item37, Item38, Item39, Item40,
  Item41, Item42, Item43, Item44, Item45, Item46, Item47, Item48, Item49, Item50,
  SkillItem1 = 1001, SkillItem2, SkillItem3, SkillItem4, SkillItem5, SkillItem6, SkillItem7, SkillItem8,
  SkillItem9, SkillItem10, SkillItem11, SkillItem12, SkillItem13, SkillItem14, SkillItem15, SkillItem16,
  SkillItem17, SkillItem18, SkillItem19, SkillItem20,
  LureItem1 = 10001, LureItem2, LureItem3, LureItem4, LureItem5, LureItem6, LureItem7, LureItem8, LureItem9,
  LureItem10, LureItem11, LureItem12, LureItem13, LureItem14, LureItem15, LureItem16, LureItem17,
  LureItem18, LureItem19, LureItem20);

// Only an item's configuration ties it to its shards; the parallel numbers are a convention.
NAMED_ENUM(ShardIds,
  None,
  Shard1 = 1, Shard2, Shard3, Shard4, Shard5, Shard6, Shard7, Shard8, Shard9, Shard10, Shard11, Shard12,
  Shard13, Shard14, Shard15, Shard16, Shard17, Shard18, Shard19, Shard20, Shard21, Shard22, Shard23,
  Shard24, Shard25, Shard26, Shard27, Shard28, Shard29, Shard30, Shard31, Shard32, Shard33, Shard34,
  Shard35, Shard36, Shard37, Shard38, Shard39, Shard40, Shard41, Shard42, Shard43, Shard44, Shard45,
  Shard46, Shard47, Shard48, Shard49, Shard50,
  SkillShard1 = 1001, SkillShard2, SkillShard3, SkillShard4, SkillShard5, SkillShard6, SkillShard7,
  SkillShard8, SkillShard9, SkillShard10, SkillShard11, SkillShard12, SkillShard13, SkillShard14,
  SkillShard15, SkillShard16, SkillShard17, SkillShard18, SkillShard19, SkillShard20,
  LureShard1 = 10001, LureShard2, LureShard3, LureShard4, LureShard5, LureShard6, LureShard7, LureShard8,
  LureShard9, LureShard10, LureShard11, LureShard12, LureShard13, LureShard14, LureShard15, LureShard16,
  LureShard17, LureShard18, LureShard19, LureShard20);

// Extra stats that a rod gains as it levels up.
NAMED_ENUM(PerkItemIds,
  None,
  PerkItem1 = 1, PerkItem2, PerkItem3, PerkItem4, PerkItem5, PerkItem6, PerkItem7, PerkItem8, PerkItem9,
  PerkItem10, PerkItem11, PerkItem12);

// 1 to 6 are instant-catch chance, combo, weight, speed, luck and size chance.
NAMED_ENUM(ItemStatIds,
  None,
  ItemStat1 = 1, ItemStat2, ItemStat3, ItemStat4, ItemStat5, ItemStat6, ItemStat7, ItemStat8, ItemStat9);

// A main item is a rod, a skill item a power-up.
NAMED_ENUM(ItemTypes, None, MainItem, SkillItem, PerkItem, LureItem);

NAMED_ENUM(ItemEquipSlot, Slot1 = 1, Slot2, Slot3);

// Not in order of rank: Epic lies between Rare and Legendary.
NAMED_ENUM(Rarities, Common, Rare, Legendary, Epic, Boss);

// clang-format on

}  // namespace Pelorix
