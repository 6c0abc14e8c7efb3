#pragma once

#include <vector>

#include "engine/reflect/asset.h"
#include "fishing/config/fish_ids.h"
#include "gamedata/ids/item_ids.h"

namespace Pelorix {

struct LureFishInfo {
  static void Describe(Type<LureFishInfo>& type);

  ItemIds LureId{};
  std::vector<Pelorix::FishIds> FishIds;
};

struct LureLevelFishSizeProbability {
  static void Describe(Type<LureLevelFishSizeProbability>& type);

  // The relative weights of one star, two stars and so on.
  std::vector<float> FishSizeProbabilities;
};

struct LureRarityInfo {
  static void Describe(Type<LureRarityInfo>& type);

  Rarities Rarity{};
  float Probability = 0;  // Percent.
};

// What each lure attracts, how often it does, and how big the catch is at each lure level.
class LureWrapperScriptable : public Asset {
 public:
  static void Describe(Type<LureWrapperScriptable>& type);

  // Null without a row.
  const LureFishInfo* TryGetLureFishInfo(ItemIds lureId) const;
  // The chance in percent that a lure of this rarity brings its own fish.
  float GetLureRarityWeight(Rarities rarity) const;
  // A random draw; 1 for a level without a row.
  int GetFishSizeStars(int lureLevel) const;

 private:
  std::vector<LureFishInfo> _lureFishInfos;
  std::vector<LureLevelFishSizeProbability> _lureLevelFishSizeProbabilities;
  std::vector<LureRarityInfo> _lureRarityInfos;
};

}  // namespace Pelorix
