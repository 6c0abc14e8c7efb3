#pragma once

#include "gamedata/ids/item_ids.h"
#include "gamedata/registry/sprite_reference.h"

namespace Pelorix {

struct MatchmakingWrapperItemIcon {
  static void Describe(Type<MatchmakingWrapperItemIcon>& type);

  ItemIds itemId{};
  SpriteReference matchmakingItemIconBlueRef;
  SpriteReference matchmakingItemIconRedRef;
};

// The pictures of the matchmaking screen. Blue is the player's side and red the opponent's.
class MatchmakingWrapperScriptable : public Asset {
 public:
  static void Describe(Type<MatchmakingWrapperScriptable>& type);

  const SpriteReference* TryGetMatchmakingItemIconRef(ItemIds itemId, bool blue) const;

  std::vector<MatchmakingWrapperItemIcon> items;
  SpriteReference loadingIcon;
};

}  // namespace Pelorix
