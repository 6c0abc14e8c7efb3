/*
 * Turns a species' configured numbers into a catch's weight, stars, points and coins, and checks
 * that those numbers can work. The formulas feed one another: stars choose a weight band, a weight
 * gives stars back, weight and skill give points, and points give coins. None of them changes the
 * species, so a catch's results must be kept by the caller.
 */
#include "fishing/config/fish_config_scriptable.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/reflect/content_check.h"
#include "engine/render/model.h"
#include "engine/render/model_renderer.h"
#include "fishing/fish/fish.h"
#include "framework/localization/localization_manager.h"

namespace Pelorix {

REGISTER_TYPE(FishConfigScriptable);

void FishConfigScriptable::Describe(Type<FishConfigScriptable>& type) {
  type.Field("FishId", &FishConfigScriptable::FishId)
      .Field("Rarity", &FishConfigScriptable::Rarity)
      .Field("FishPrefab", &FishConfigScriptable::FishPrefab)
      .Field("iconAssetReference", &FishConfigScriptable::iconAssetReference)
      .Field("NameLocalizationKey", &FishConfigScriptable::NameLocalizationKey)
      .Field("Name", &FishConfigScriptable::Name)
      .Field("CoinMultiplier", &FishConfigScriptable::CoinMultiplier)
      .Field("MovementTimer", &FishConfigScriptable::MovementTimer)
      .Field("PullForce", &FishConfigScriptable::PullForce)
      .Field("EscapeTime", &FishConfigScriptable::EscapeTime)
      .Field("TargetWidth", &FishConfigScriptable::TargetWidth)
      .Field("HP", &FishConfigScriptable::HP)
      .Field("MinWeight", &FishConfigScriptable::MinWeight)
      .Field("MaxWeight", &FishConfigScriptable::MaxWeight)
      .Field("WeightMultiplier", &FishConfigScriptable::WeightMultiplier);
}

void FishConfigScriptable::Check(ContentCheck& check) const {
  // With equal weights WeightStep would be 0 and all star bands would coincide. WeightMultiplier
  // is also the divisor in CalculateWeightFromPoints, so it can't be 0.
  if (MaxWeight <= MinWeight || WeightMultiplier <= 0)
    check.Problem("needs a MaxWeight above its MinWeight, and a WeightMultiplier");
  if (MovementTimer <= 0 || TargetWidth >= 950 || EscapeTime <= 2)
    check.Problem("the mini-game needs a MovementTimer, a TargetWidth below 950 and an EscapeTime above 2");
  // What no fish can be: a fight of no length, a bobber that never moves, a zone of no width, a fish that
  // weighs nothing, or one that costs coins to sell.
  struct Least {
    const char* field;
    float value;
    float least;
    bool orEqual;
  };
  for (const auto& [field, value, least, orEqual] :
       {Least{"HP", HP, 0, false}, Least{"PullForce", PullForce, 0, false},
        Least{"TargetWidth", TargetWidth, 0, false}, Least{"MinWeight", MinWeight, 0, false},
        Least{"CoinMultiplier", CoinMultiplier, 0, true}}) {
    // Only CoinMultiplier may be exactly 0, for a fish that sells for nothing. The other fields
    // must be above their limit.
    if (orEqual ? value < least : value <= least)
      check.Problem(
          fmt::format("its {} of {} must be {} {}", field, value, orEqual ? "at least" : "above", least));
  }
  if (!FishPrefab) return;
  const SceneObject& landed = FishPrefab.Root();
  const Ref<Fish> model = landed.Get<Fish>();
  // A Fish looks up its config by its own id when it wakes, so a prefab of another species would
  // land with that species' stats.
  if (!model || model->FishId() != FishId) check.Problem("its FishPrefab is not a Fish of this species");
  // An icon drawn from a model is the fish's own, so a landed fish that shows another looks like another
  // species.
  if (!iconAssetReference || !iconAssetReference->Name().starts_with("models/")) return;
  std::vector<std::string> shown;
  for (const Ref<ModelRenderer>& body : landed.GetAllInChildren<ModelRenderer>(true)) {
    if (body->GetModel()) shown.push_back(body->GetModel()->AssetPath());
  }
  if (std::ranges::find(shown, iconAssetReference->Name()) == shown.end())
    check.Problem(fmt::format("its FishPrefab {} shows {}, not {}, the model that its icon is drawn from",
                              FishPrefab.Name(), shown.empty() ? "no model" : Join(shown, ", "),
                              iconAssetReference->Name()));
}

std::string FishConfigScriptable::GetName() const {
  return NameLocalizationKey.empty() ? Name : Localize(NameLocalizationKey);
}

// For a range of 2 to 12 kg the step is 1, so three stars draw between 4 and 5 kg. The clamp
// matters for star counts outside 1 to 10: 0 stars would draw between 1 and 2 kg, and comes out as
// 2.
float FishConfigScriptable::CalculateWeight(int stars) const {
  return Clamp(Random::Range(GetMinWeight(stars), GetMaxWeight(stars)), MinWeight, MaxWeight);
}

// Walks down from the top band to the first whose lower edge the weight reaches. In a range of 2
// to 12 kg, 4.5 kg fails four stars, which start at 5, and stops at three, which start at 4.
// Weights above MaxWeight still give 10.
int FishConfigScriptable::CalculateStarCount(float weight) const {
  int stars = MaxLevels;
  while (stars > 0 && weight < GetMinWeight(stars)) --stars;
  return stars;
}

// At 10 points a kilogram, 4.5 kg is a base of 45, and a skill of 2 adds 9, which makes 54.
int FishConfigScriptable::CalculatePoints(float weight, float skillBonus) const {
  const float base = WeightMultiplier * weight;
  return FloorToInt(base + base * 0.1f * skillBonus);
}

// Rounds down only once, after the percentage. 54 points at 0.3 are 16.2 coins, so 16 without a
// multiplier; 120 percent makes 19.44, so 19.
int FishConfigScriptable::CalculateCoinAmount(int points, float multiplier) const {
  const float coins = CoinMultiplier * float(points);
  return FloorToInt(multiplier <= 0 ? coins : multiplier / 100 * coins);
}

std::string RarityText(FishRarity rarity) {
  switch (rarity) {
    case FishRarity::Rare:
      return Localize("loc_rare");
    case FishRarity::Epic:
      return Localize("loc_epic");
    case FishRarity::Legendary:
      return Localize("loc_legendary");
    case FishRarity::Boss:
      return Localize("loc_boss");
    // Common comes here, and so would a value outside the enum.
    default:
      return Localize("loc_common");
  }
}

}  // namespace Pelorix
