/*
 * Two kinds of records, figures and stages, sit in separate lists because they are found by
 * different keys, an id for the one and a number for the other.
 */
#pragma once

#include "gamedata/ids/profile_ids.h"
#include "gamedata/registry/sprite_reference.h"

namespace Pelorix {

struct PlayerProfileWrapperItem {
  static void Describe(Type<PlayerProfileWrapperItem>& type);

  std::string name;
  // Not a search key, unlike the field of the same name in the stage records: figures are found by
  // id.
  int state = 0;
  PlayerProfileId id{};
  SpriteReference iconAssetReference;
};

struct PlayerProfileStageWrapperItem {
  static void Describe(Type<PlayerProfileStageWrapperItem>& type);

  std::string name;
  // The stage's number.
  int state = 0;
  SpriteReference iconAssetReference;
};

// The names and pictures of the profile's figures and of the stages.
class PlayerProfileWrapperScriptable : public Asset {
 public:
  static void Describe(Type<PlayerProfileWrapperScriptable>& type);

  std::optional<std::string> TryGetName(PlayerProfileId id) const;
  const SpriteReference* TryGetIconAssetReference(PlayerProfileId id) const;
  std::optional<std::string> TryGetStageName(int stage) const;
  // Null when no entry has this number; otherwise it points into stages.
  const SpriteReference* TryGetStageAssetReference(int stage) const;

  std::vector<PlayerProfileWrapperItem> items;
  std::vector<PlayerProfileStageWrapperItem> stages;
};

}  // namespace Pelorix
