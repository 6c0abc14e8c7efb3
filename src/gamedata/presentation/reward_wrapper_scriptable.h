/*
 * Ties background pictures to rarities in a list of records, whose look-up hands out a pointer to
 * the picture reference and not a loaded sprite.
 */
#pragma once

#include "gamedata/ids/item_ids.h"
#include "gamedata/registry/sprite_reference.h"

namespace Pelorix {

// The background of a reward's tile, by rarity.
class RewardWrapperScriptable : public Asset {
 public:
  struct RewardBackgroundItem {
    static void Describe(Type<RewardBackgroundItem>& type);

    Rarities rarity{};
    SpriteReference iconAssetReference;
  };

  static void Describe(Type<RewardWrapperScriptable>& type);

  const SpriteReference* TryGetRewardbackgroundImageRef(Rarities rarity) const;

  std::vector<RewardBackgroundItem> rewardBackgrounds;
};

}  // namespace Pelorix
