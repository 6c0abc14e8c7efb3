#pragma once

#include <optional>
#include <vector>

#include "engine/core/ordered_map.h"
#include "fishing/config/fish_config_scriptable.h"

namespace Pelorix {

// How often a rarity is drawn, relative to the others.
struct FishChances {
  static void Describe(Type<FishChances>& type);

  FishRarity rarity{};
  float weight = 0;
};

// A catch that the tutorial scripts.
struct FishCatchInfo {
  static void Describe(Type<FishCatchInfo>& type);
  std::string ToString() const;

  FishIds fishId{};  // None stands for the equipped lure's own fish.
  int stars = 0;
};

// The catalogue of species, and the draw among them.
class FishWrapperScriptable : public Asset {
 public:
  static void Describe(Type<FishWrapperScriptable>& type);
  void Check(ContentCheck& check) const override;

  // Working copies, in catalogue order.
  const OrderedMap<FishIds, Shared<FishConfigScriptable>>& FishItemConfigs();
  Shared<FishConfigScriptable> GetFishConfig(FishIds fishId);
  Template GetFishModel(FishIds fishId);
  // Nothing for an unknown species.
  SpriteReference TryGetFishIconAssetReference(FishIds fishId);

  std::optional<FishCatchInfo> GetTutorialFish(int fishCount) const;
  std::optional<FishCatchInfo> GetTutorialDuelFish(int fishCount) const;

  float GetRarityWeight(FishRarity rarity) const;
  // None when the rarity has no species.
  FishIds GetRandomFish(bool includeBossRarity);
  FishIds GetRandomFish(FishRarity rarity);
  // How many different species the draw without the boss can give.
  int CountDrawableSpecies() const;

  float GetFishMaxHP() const;
  float GetFishMinHP() const;

  std::vector<FishChances> fishChances;
  std::vector<FishCatchInfo> tutorialFish;
  std::vector<FishCatchInfo> tutorialDuelFish;

 private:
  std::vector<Shared<FishConfigScriptable>> _fishConfigs;
  OrderedMap<FishIds, Shared<FishConfigScriptable>> _fishConfigInstances;
};

}  // namespace Pelorix
