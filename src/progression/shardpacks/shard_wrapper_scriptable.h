#pragma once

#include "gamedata/ids/item_ids.h"
#include "gamedata/registry/sprite_reference.h"

namespace Pelorix {

struct ShardWrapperItem {
  static void Describe(Type<ShardWrapperItem>& type);

  ShardIds id{};
  SpriteReference iconAssetReference;
};

// What the shards of each item type are called, and the icon of each kind of shard.
class ShardWrapperScriptable : public Asset {
 public:
  struct ShardTypeName {
    static void Describe(Type<ShardTypeName>& type);

    std::string Name() const;
    std::string PackName() const;

    std::string nameLocalizationKey;
    std::string name;
    std::string packNameLocalizationKey;
    std::string packName;
    ItemTypes type{};
  };

  static void Describe(Type<ShardWrapperScriptable>& type);

  std::string GetShardName(ItemTypes type) const;
  std::string GetShardPackName(ItemTypes type) const;
  const SpriteReference* TryGetShardIconRef(ShardIds id) const;

  std::vector<ShardTypeName> ShardNamesByType;
  std::vector<ShardWrapperItem> items;
};

}  // namespace Pelorix
