/*
 * Turns an item type into the names of its shards and packs, and a shard id into its icon. These
 * are two separate tables: names are shared by all shards of a type, while icons belong to single
 * shard ids.
 */
#include "progression/shardpacks/shard_wrapper_scriptable.h"

#include "engine/reflect/type.h"
#include "gamedata/registry/entry_lookup.h"

namespace Pelorix {

REGISTER_TYPE(ShardWrapperScriptable);

void ShardWrapperItem::Describe(Type<ShardWrapperItem>& type) {
  type.Field("id", &ShardWrapperItem::id).Field("iconAssetReference", &ShardWrapperItem::iconAssetReference);
}

void ShardWrapperScriptable::ShardTypeName::Describe(Type<ShardTypeName>& type) {
  type.Field("nameLocalizationKey", &ShardTypeName::nameLocalizationKey)
      .Field("name", &ShardTypeName::name)
      .Field("packNameLocalizationKey", &ShardTypeName::packNameLocalizationKey)
      .Field("packName", &ShardTypeName::packName)
      .Field("type", &ShardTypeName::type);
}

// Passes both the localization key and the plain text on, so what is shown is settled in
// `DisplayText`.
std::string ShardWrapperScriptable::ShardTypeName::Name() const {
  return DisplayText(nameLocalizationKey, name);
}

std::string ShardWrapperScriptable::ShardTypeName::PackName() const {
  return DisplayText(packNameLocalizationKey, packName);
}

void ShardWrapperScriptable::Describe(Type<ShardWrapperScriptable>& type) {
  type.Field("ShardNamesByType", &ShardWrapperScriptable::ShardNamesByType)
      .Field("items", &ShardWrapperScriptable::items);
}

// A type without a row gives an empty string, which a caller can't tell from a row whose text is
// empty.
std::string ShardWrapperScriptable::GetShardName(ItemTypes type) const {
  const ShardTypeName* row = FindEntry(ShardNamesByType, &ShardTypeName::type, type);
  return row ? row->Name() : "";
}

// Reads the same row as `GetShardName`, but its pack texts, so one row per type serves both.
std::string ShardWrapperScriptable::GetShardPackName(ItemTypes type) const {
  const ShardTypeName* row = FindEntry(ShardNamesByType, &ShardTypeName::type, type);
  return row ? row->PackName() : "";
}

const SpriteReference* ShardWrapperScriptable::TryGetShardIconRef(ShardIds id) const {
  return FieldOf(FindEntry(items, &ShardWrapperItem::id, id), &ShardWrapperItem::iconAssetReference);
}

}  // namespace Pelorix
