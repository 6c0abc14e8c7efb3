/*
 * Answers questions about lures from three tables. Fish are found by lure id and chances by
 * rarity, while the star table is indexed by lure level and then drawn from by weight.
 */
#include "fishing/config/lure_wrapper_scriptable.h"

#include "engine/engine.h"
#include "framework/common/random_value_utils.h"

namespace Pelorix {

REGISTER_TYPE(LureWrapperScriptable);

void LureFishInfo::Describe(Type<LureFishInfo>& type) {
  type.Field("LureId", &LureFishInfo::LureId).Field("FishIds", &LureFishInfo::FishIds);
}

void LureLevelFishSizeProbability::Describe(Type<LureLevelFishSizeProbability>& type) {
  type.Field("FishSizeProbabilities", &LureLevelFishSizeProbability::FishSizeProbabilities);
}

void LureRarityInfo::Describe(Type<LureRarityInfo>& type) {
  type.Field("Rarity", &LureRarityInfo::Rarity).Field("Probability", &LureRarityInfo::Probability);
}

void LureWrapperScriptable::Describe(Type<LureWrapperScriptable>& type) {
  type.Field("_lureFishInfos", &LureWrapperScriptable::_lureFishInfos)
      .Field("_lureLevelFishSizeProbabilities", &LureWrapperScriptable::_lureLevelFishSizeProbabilities)
      .Field("_lureRarityInfos", &LureWrapperScriptable::_lureRarityInfos);
}

const LureFishInfo* LureWrapperScriptable::TryGetLureFishInfo(ItemIds lureId) const {
  const auto row = std::ranges::find(_lureFishInfos, lureId, &LureFishInfo::LureId);
  // Points into the table, so it is good only as long as the asset and its rows are.
  return row == _lureFishInfos.end() ? nullptr : &*row;
}

float LureWrapperScriptable::GetLureRarityWeight(Rarities rarity) const {
  const auto row = std::ranges::find(_lureRarityInfos, rarity, &LureRarityInfo::Rarity);
  return row == _lureRarityInfos.end() ? 0 : row->Probability;
}

int LureWrapperScriptable::GetFishSizeStars(int lureLevel) const {
  // A level above the last row falls back to one star, not to the best row.
  if (lureLevel <= 0 || lureLevel > Count(_lureLevelFishSizeProbabilities)) return 1;
  // Levels count from 1 and rows from 0, so level 3 reads row 2. The drawn index starts at 0 too,
  // hence the 1 added to make it a star count.
  const auto& row = _lureLevelFishSizeProbabilities.at(lureLevel - 1);
  return 1 + RandomValueUtils::GetWeightedArrayIndex(row.FishSizeProbabilities);
}

}  // namespace Pelorix
