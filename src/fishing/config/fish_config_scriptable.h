#pragma once

#include <string>

#include "engine/scene/template.h"
#include "fishing/config/fish_ids.h"
#include "gamedata/registry/sprite_reference.h"

namespace Pelorix {

// One species. Its weight range is cut into equal bands, one for each star.
class FishConfigScriptable : public Asset {
 public:
  static constexpr int MaxLevels = 10;

  static void Describe(Type<FishConfigScriptable>& type);
  void Check(ContentCheck& check) const override;

  std::string GetName() const;

  float WeightStep() const { return (MaxWeight - MinWeight) / MaxLevels; }
  float GetMinWeight(int stars) const { return MinWeight + WeightStep() * float(stars - 1); }
  float GetMaxWeight(int stars) const { return WeightStep() + GetMinWeight(stars); }
  // A random weight of that band.
  float CalculateWeight(int stars) const;
  // 0 below MinWeight; a weight on an edge belongs to the band above it.
  int CalculateStarCount(float weight) const;

  // Each whole point of skill adds a tenth.
  int CalculatePoints(float weight, float skillBonus = 0) const;
  float CalculateWeightFromPoints(int points) const { return float(points) / WeightMultiplier; }
  // `multiplier` is a percentage; 0 or less means none.
  int CalculateCoinAmount(int points, float multiplier) const;

  FishIds FishId{};
  FishRarity Rarity{};
  Template FishPrefab;
  SpriteReference iconAssetReference;
  std::string NameLocalizationKey;
  std::string Name;
  float CoinMultiplier = 0.3f;  // Coins a point.
  float MovementTimer = 1;      // Seconds for each glide of the mini-game's zone.
  float PullForce = 3;
  float EscapeTime = 5;
  float TargetWidth = 300;
  float HP = 100;
  float MinWeight = 0;
  float MaxWeight = 0;
  float WeightMultiplier = 0;  // Points a kilogram.
};

// "Common", "Rare" and so on in the player's language.
std::string RarityText(FishRarity rarity);

}  // namespace Pelorix
