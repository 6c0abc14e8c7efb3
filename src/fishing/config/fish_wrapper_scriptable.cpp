/*
 * Finds species by id and draws them at random in two steps: first a rarity by its weight, then a
 * species of that rarity. Lookups and draws go through copies that are made on first use, while
 * the content check, the HP limits and the species count read the configured list itself. A change
 * made to a copy therefore shows in lookups and draws, but not in those figures. Scripted tutorial
 * catches bypass the draw and are read by index.
 */
#include "fishing/config/fish_wrapper_scriptable.h"

#include "engine/engine.h"
#include "engine/reflect/content_check.h"

namespace Pelorix {
namespace {

// An index past the end is the normal sign that the script has run out: with three entries, 0 to 2
// give a catch and 3 gives nothing.
std::optional<FishCatchInfo> EntryAt(const std::vector<FishCatchInfo>& script, int index) {
  if (index < 0 || index >= Count(script)) return std::nullopt;
  return script.at(index);
}

}  // namespace

REGISTER_TYPE(FishWrapperScriptable);

void FishChances::Describe(Type<FishChances>& type) {
  type.Field("rarity", &FishChances::rarity).Field("weight", &FishChances::weight);
}

void FishCatchInfo::Describe(Type<FishCatchInfo>& type) {
  type.Field("fishId", &FishCatchInfo::fishId).Field("stars", &FishCatchInfo::stars);
}

std::string FishCatchInfo::ToString() const {
  return fmt::format("[FishCatchInfo] fishId: {}, stars: {}", EnumName(fishId), stars);
}

void FishWrapperScriptable::Describe(Type<FishWrapperScriptable>& type) {
  type.Field("_fishConfigs", &FishWrapperScriptable::_fishConfigs)
      .Field("fishChances", &FishWrapperScriptable::fishChances)
      .Field("tutorialFish", &FishWrapperScriptable::tutorialFish)
      .Field("tutorialDuelFish", &FishWrapperScriptable::tutorialDuelFish);
}

void FishWrapperScriptable::Check(ContentCheck& check) const {
  for (const FishChances& chance : fishChances) {
    const auto hasRarity = [&](const auto& fish) { return fish->Rarity == chance.rarity; };
    // A rarity with a weight of 0 may go without species.
    if (chance.weight > 0 && std::ranges::none_of(_fishConfigs, hasRarity))
      check.Problem(fmt::format("no species is {}, so that draw never bites", EnumName(chance.rarity)));
  }
  // A member of FishIds without its species is a fish that no draw, lure or bag can ever show.
  for (FishIds fishId : EnumValues<FishIds>()) {
    const auto isIt = [&](const auto& fish) { return fish->FishId == fishId; };
    if (fishId != FishIds::None && std::ranges::none_of(_fishConfigs, isIt))
      check.Problem(fmt::format("FishIds has {0}, but no species in config/fish/species.yaml is {0}",
                                EnumName(fishId)));
  }
}

const OrderedMap<FishIds, Shared<FishConfigScriptable>>& FishWrapperScriptable::FishItemConfigs() {
  // Filled by the first caller, which is why the lookups can't be const. Later callers share the
  // same copies, so a change made through one is seen by all. If two configs have the same FishId,
  // the later one takes the place of the earlier.
  if (_fishConfigInstances.empty()) {
    for (const auto& fish : _fishConfigs) _fishConfigInstances[fish->FishId] = Assets::Copy(fish);
  }
  return _fishConfigInstances;
}

Shared<FishConfigScriptable> FishWrapperScriptable::GetFishConfig(FishIds fishId) {
  return FishItemConfigs().ValueOr(fishId, nullptr);
}

Template FishWrapperScriptable::GetFishModel(FishIds fishId) {
  const auto fish = GetFishConfig(fishId);
  return fish ? fish->FishPrefab : Template();
}

SpriteReference FishWrapperScriptable::TryGetFishIconAssetReference(FishIds fishId) {
  const auto fish = GetFishConfig(fishId);
  return fish ? fish->iconAssetReference : std::nullopt;
}

std::optional<FishCatchInfo> FishWrapperScriptable::GetTutorialFish(int fishCount) const {
  return EntryAt(tutorialFish, fishCount);
}

std::optional<FishCatchInfo> FishWrapperScriptable::GetTutorialDuelFish(int fishCount) const {
  return EntryAt(tutorialDuelFish, fishCount);
}

// A rarity without a row weighs 0, and if it has several rows the first counts.
float FishWrapperScriptable::GetRarityWeight(FishRarity rarity) const {
  const auto row = std::ranges::find(fishChances, rarity, &FishChances::rarity);
  return row == fishChances.end() ? 0 : row->weight;
}

FishIds FishWrapperScriptable::GetRandomFish(bool includeBossRarity) {
  std::vector<FishRarity> rarities = EnumValues<FishRarity>();
  // Leaving the boss out also lowers the total, so the other rarities share its chance in
  // proportion to their weights.
  if (!includeBossRarity) std::erase(rarities, FishRarity::Boss);

  float total = 0;
  for (FishRarity rarity : rarities) total += GetRarityWeight(rarity);
  const float draw = Random::Range(0.0f, total);

  // Adds up the weights until they reach the draw. With Common 60, Rare 30, Epic 8 and Legendary
  // 2, a draw of 75 passes 60 and stops at 90, which is Rare.
  float bound = 0;
  for (FishRarity rarity : rarities) {
    bound += GetRarityWeight(rarity);
    // The bound itself counts, so a draw equal to the total still picks the last rarity. Both
    // loops must add the weights in the same order for the sums to match.
    if (draw <= bound) return GetRandomFish(rarity);
  }
  return FishIds::None;
}

// The rarity's weight plays no part here. A rarity with more species makes each of them rarer, not
// the rarity more common.
FishIds FishWrapperScriptable::GetRandomFish(FishRarity rarity) {
  std::vector<FishIds> species;
  for (const auto& [id, fish] : FishItemConfigs()) {
    if (fish->Rarity == rarity) species.push_back(id);
  }
  return species.empty() ? FishIds::None : species.at(Random::Range(0, Count(species)));
}

int FishWrapperScriptable::CountDrawableSpecies() const {
  // Reads the weights as they are now, so a rarity whose weight is 0 takes all its species out of
  // the count.
  return int(std::ranges::count_if(_fishConfigs, [this](const auto& fish) {
    return fish->Rarity != FishRarity::Boss && GetRarityWeight(fish->Rarity) > 0;
  }));
}

float FishWrapperScriptable::GetFishMaxHP() const {
  // An empty catalogue gives 0 here, but infinity from GetFishMinHP.
  float most = 0;
  for (const auto& fish : _fishConfigs) most = std::max(most, fish->HP);
  return most;
}

float FishWrapperScriptable::GetFishMinHP() const {
  float least = kInfinity;
  for (const auto& fish : _fishConfigs) least = std::min(least, fish->HP);
  return least;
}

}  // namespace Pelorix
