/*
 * Answers three questions about a shard pack from one table: its name, its closed picture and its
 * open one. Each query searches `items` by id again, and nothing is cached, so edits to the table
 * count at once.
 */
#include "progression/shardpacks/shard_pack_wrapper_scriptable.h"

#include "engine/reflect/type.h"
#include "gamedata/registry/entry_lookup.h"

namespace Pelorix {

REGISTER_TYPE(ShardPackWrapperScriptable);

void ShardPackWrapperItem::Describe(Type<ShardPackWrapperItem>& type) {
  type.Field("name", &ShardPackWrapperItem::name)
      .Field("id", &ShardPackWrapperItem::id)
      .Field("iconAssetReference", &ShardPackWrapperItem::iconAssetReference)
      .Field("iconAssetReferenceChestOpen", &ShardPackWrapperItem::iconAssetReferenceChestOpen);
}

void ShardPackWrapperScriptable::Describe(Type<ShardPackWrapperScriptable>& type) {
  type.Field("items", &ShardPackWrapperScriptable::items);
}

// The optional keeps a pack without an entry apart from one whose name is empty.
std::optional<std::string> ShardPackWrapperScriptable::TryGetItemName(ShardPackIds id) const {
  return ValueOf(FindEntry(items, &ShardPackWrapperItem::id, id), &ShardPackWrapperItem::name);
}

const SpriteReference* ShardPackWrapperScriptable::TryGetShardPackIconRefChestClosed(ShardPackIds id) const {
  return FieldOf(FindEntry(items, &ShardPackWrapperItem::id, id), &ShardPackWrapperItem::iconAssetReference);
}

// Differs from the closed lookup only in the field it reads, so both pictures belong in the same
// entry.
const SpriteReference* ShardPackWrapperScriptable::TryGetShardPackIconRefChestOpen(ShardPackIds id) const {
  return FieldOf(FindEntry(items, &ShardPackWrapperItem::id, id),
                 &ShardPackWrapperItem::iconAssetReferenceChestOpen);
}

}  // namespace Pelorix
