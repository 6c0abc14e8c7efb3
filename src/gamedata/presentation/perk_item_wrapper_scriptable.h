/*
 * Perk records that pair text keys and plain texts with an unlocked and a locked icon, kept as a
 * list and looked up by perk id.
 */
#pragma once

#include "gamedata/ids/item_ids.h"
#include "gamedata/registry/sprite_reference.h"

namespace Pelorix {

struct PerkItemWrapperItem {
  static void Describe(Type<PerkItemWrapperItem>& type);

  std::string Name() const;
  std::string Description() const;

  PerkItemIds id{};
  std::string nameLocalizationKey;
  std::string name;
  std::string descriptionLocalizationKey;
  std::string description;
  SpriteReference iconAssetReference;
  SpriteReference lockedIconAssetReference;
};

// The texts and pictures of the perks.
class PerkItemWrapperScriptable : public Asset {
 public:
  static void Describe(Type<PerkItemWrapperScriptable>& type);

  std::optional<std::string> TryGetPerkItemName(PerkItemIds id) const;
  std::optional<std::string> TryGetPerkItemDescription(PerkItemIds id) const;
  // A null result is not an error for GameWrapper::GetPerkItemIconAsync, which turns it into an
  // empty sprite.
  const SpriteReference* TryGetPerkItemIconAssetReference(PerkItemIds id, bool unlocked) const;

  std::vector<PerkItemWrapperItem> items;
};

}  // namespace Pelorix
