/*
 * Picks an item's matchmaking icon by its id and by the side it is shown on.
 */
#include "gamedata/presentation/matchmaking_wrapper_scriptable.h"

#include "engine/reflect/type.h"
#include "gamedata/registry/entry_lookup.h"

namespace Pelorix {

REGISTER_TYPE(MatchmakingWrapperScriptable);

void MatchmakingWrapperItemIcon::Describe(Type<MatchmakingWrapperItemIcon>& type) {
  type.Field("itemId", &MatchmakingWrapperItemIcon::itemId)
      .Field("matchmakingItemIconBlueRef", &MatchmakingWrapperItemIcon::matchmakingItemIconBlueRef)
      .Field("matchmakingItemIconRedRef", &MatchmakingWrapperItemIcon::matchmakingItemIconRedRef);
}

void MatchmakingWrapperScriptable::Describe(Type<MatchmakingWrapperScriptable>& type) {
  type.Field("items", &MatchmakingWrapperScriptable::items)
      .Field("loadingIcon", &MatchmakingWrapperScriptable::loadingIcon);
}

const SpriteReference* MatchmakingWrapperScriptable::TryGetMatchmakingItemIconRef(ItemIds itemId,
                                                                                  bool blue) const {
  using Item = MatchmakingWrapperItemIcon;
  // One search serves both sides: the flag only chooses which member FieldOf reads. An item
  // without a row gives null for blue and red alike, and loadingIcon is not put in its place.
  return FieldOf(FindEntry(items, &Item::itemId, itemId),
                 blue ? &Item::matchmakingItemIconBlueRef : &Item::matchmakingItemIconRedRef);
}

}  // namespace Pelorix
