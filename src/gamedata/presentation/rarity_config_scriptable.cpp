/*
 * Finds the record of a rarity by a search through the authored list, so the order of the list
 * need not follow the values of the enum.
 */
#include "gamedata/presentation/rarity_config_scriptable.h"

#include "engine/reflect/type.h"
#include "gamedata/registry/entry_lookup.h"

namespace Pelorix {

REGISTER_TYPE(RarityConfigScriptable);

void RarityInfo::Describe(Type<RarityInfo>& type) {
  type.Field("name", &RarityInfo::name)
      .Field("rarity", &RarityInfo::rarity)
      .Field("color", &RarityInfo::color);
}

void RarityConfigScriptable::Describe(Type<RarityConfigScriptable>& type) {
  type.Field("rarities", &RarityConfigScriptable::rarities);
}

// Null when the rarity has no entry; otherwise a pointer into rarities.
const RarityInfo* RarityConfigScriptable::TryGetRarityInfo(Rarities rarity) const {
  return FindEntry(rarities, &RarityInfo::rarity, rarity);
}

}  // namespace Pelorix
