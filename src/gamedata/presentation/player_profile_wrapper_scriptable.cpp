/*
 * Answers look-ups of names and pictures by a search through two authored lists, the figures by id
 * and the stages by number. FindEntry gives the first match or null, and ValueOf or FieldOf passes
 * that null on as an empty result, so an unknown id needs no branch here. Names come back as
 * copies, pictures as pointers into the lists.
 */
#include "gamedata/presentation/player_profile_wrapper_scriptable.h"

#include "engine/reflect/type.h"
#include "gamedata/registry/entry_lookup.h"

namespace Pelorix {
namespace {

using Figure = PlayerProfileWrapperItem;
using Stage = PlayerProfileStageWrapperItem;

}  // namespace

REGISTER_TYPE(PlayerProfileWrapperScriptable);

void PlayerProfileWrapperItem::Describe(Type<PlayerProfileWrapperItem>& type) {
  type.Field("name", &PlayerProfileWrapperItem::name)
      .Field("state", &PlayerProfileWrapperItem::state)
      .Field("id", &PlayerProfileWrapperItem::id)
      .Field("iconAssetReference", &PlayerProfileWrapperItem::iconAssetReference);
}

void PlayerProfileStageWrapperItem::Describe(Type<PlayerProfileStageWrapperItem>& type) {
  type.Field("name", &PlayerProfileStageWrapperItem::name)
      .Field("state", &PlayerProfileStageWrapperItem::state)
      .Field("iconAssetReference", &PlayerProfileStageWrapperItem::iconAssetReference);
}

void PlayerProfileWrapperScriptable::Describe(Type<PlayerProfileWrapperScriptable>& type) {
  type.Field("items", &PlayerProfileWrapperScriptable::items)
      .Field("stages", &PlayerProfileWrapperScriptable::stages);
}

std::optional<std::string> PlayerProfileWrapperScriptable::TryGetName(PlayerProfileId id) const {
  return ValueOf(FindEntry(items, &Figure::id, id), &Figure::name);
}

// The pointer leads into items, so it holds only as long as that list is neither changed nor
// destroyed.
const SpriteReference* PlayerProfileWrapperScriptable::TryGetIconAssetReference(PlayerProfileId id) const {
  return FieldOf(FindEntry(items, &Figure::id, id), &Figure::iconAssetReference);
}

// Searches by the state field, not by position: stage 3 is the first entry whose state is 3,
// wherever it stands in the list.
std::optional<std::string> PlayerProfileWrapperScriptable::TryGetStageName(int stage) const {
  return ValueOf(FindEntry(stages, &Stage::state, stage), &Stage::name);
}

const SpriteReference* PlayerProfileWrapperScriptable::TryGetStageAssetReference(int stage) const {
  return FieldOf(FindEntry(stages, &Stage::state, stage), &Stage::iconAssetReference);
}

}  // namespace Pelorix
