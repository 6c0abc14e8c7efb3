/*
 * Records of a name and a colour, kept as a list that is searched by rarity, not indexed by its
 * value.
 */
#pragma once

#include "engine/core/math.h"
#include "engine/reflect/asset.h"
#include "gamedata/ids/item_ids.h"

namespace Pelorix {

struct RarityInfo {
  static void Describe(Type<RarityInfo>& type);

  std::string name;
  Rarities rarity{};
  Color color;
};

// The colour of each rarity.
class RarityConfigScriptable : public Asset {
 public:
  static void Describe(Type<RarityConfigScriptable>& type);

  // Callers must check for null.
  const RarityInfo* TryGetRarityInfo(Rarities rarity) const;

  std::vector<RarityInfo> rarities;
};

}  // namespace Pelorix
