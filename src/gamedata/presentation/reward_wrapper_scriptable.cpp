/*
 * Maps a rarity to its background picture by a search through the authored list.
 */
#include "gamedata/presentation/reward_wrapper_scriptable.h"

#include "engine/reflect/type.h"
#include "gamedata/registry/entry_lookup.h"

namespace Pelorix {

REGISTER_TYPE(RewardWrapperScriptable);

void RewardWrapperScriptable::RewardBackgroundItem::Describe(Type<RewardBackgroundItem>& type) {
  type.Field("rarity", &RewardBackgroundItem::rarity)
      .Field("iconAssetReference", &RewardBackgroundItem::iconAssetReference);
}

void RewardWrapperScriptable::Describe(Type<RewardWrapperScriptable>& type) {
  type.Field("rewardBackgrounds", &RewardWrapperScriptable::rewardBackgrounds);
}

// A rarity without an entry makes FindEntry give null, which FieldOf passes on, and the icon
// getter then ends with an empty sprite. Otherwise the pointer leads into rewardBackgrounds.
const SpriteReference* RewardWrapperScriptable::TryGetRewardbackgroundImageRef(Rarities rarity) const {
  return FieldOf(FindEntry(rewardBackgrounds, &RewardBackgroundItem::rarity, rarity),
                 &RewardBackgroundItem::iconAssetReference);
}

}  // namespace Pelorix
