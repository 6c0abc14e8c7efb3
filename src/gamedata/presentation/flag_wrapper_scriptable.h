#pragma once

#include "gamedata/ids/nationalities.h"
#include "gamedata/registry/sprite_reference.h"

namespace Pelorix {

struct FlagWrapperItem {
  static void Describe(Type<FlagWrapperItem>& type);

  Nationalities nationality{};
  SpriteReference iconAssetReference;
};

// The flags, and the countries that opponents mostly come from.
class FlagWrapperScriptable : public Asset {
 public:
  static void Describe(Type<FlagWrapperScriptable>& type);

  const SpriteReference* TryGetFlagIconRef(Nationalities nationality) const;
  // Without common nationalities it draws from all flags, and without those gives UNKNOWN.
  Nationalities GetRandomNationality(bool commonNationalitiesOnly) const;

  std::vector<Nationalities> commonNationalities;
  std::vector<FlagWrapperItem> flags;
};

}  // namespace Pelorix
