/*
 * Declares a table asset keyed by `ShardPackIds`, with const lookups that search it.
 */
#pragma once

#include "gamedata/ids/reward_ids.h"
#include "gamedata/registry/sprite_reference.h"

namespace Pelorix {

struct ShardPackWrapperItem {
  static void Describe(Type<ShardPackWrapperItem>& type);

  std::string name;
  ShardPackIds id{};
  SpriteReference iconAssetReference;
  SpriteReference iconAssetReferenceChestOpen;
};

// The name of each pack, and its picture closed and open.
class ShardPackWrapperScriptable : public Asset {
 public:
  static void Describe(Type<ShardPackWrapperScriptable>& type);

  // The lookups return an optional or a pointer instead of a plain value, so callers must allow
  // for an id that has no entry.
  std::optional<std::string> TryGetItemName(ShardPackIds id) const;
  const SpriteReference* TryGetShardPackIconRefChestClosed(ShardPackIds id) const;
  const SpriteReference* TryGetShardPackIconRefChestOpen(ShardPackIds id) const;

  std::vector<ShardPackWrapperItem> items;
};

}  // namespace Pelorix
