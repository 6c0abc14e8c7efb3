/*
 * Registers the popup entries field by field and finds them by step id; the image lookup goes
 * through the entry lookup, so both settle on the same entry for an id.
 */
#include "progression/trophyroad/trophy_road_reward_popup_config.h"

#include "engine/reflect/type.h"
#include "gamedata/registry/entry_lookup.h"

namespace Pelorix {

REGISTER_TYPE(TrophyRoadRewardPopupConfig);

void TrophyRoadRewardPopupInfo::Describe(Type<TrophyRoadRewardPopupInfo>& type) {
  type.Field("trophyRoadRewardId", &TrophyRoadRewardPopupInfo::trophyRoadRewardId)
      .Field("rewardImageAssetReference", &TrophyRoadRewardPopupInfo::rewardImageAssetReference)
      .Field("title", &TrophyRoadRewardPopupInfo::title)
      .Field("description", &TrophyRoadRewardPopupInfo::description);
}

void TrophyRoadRewardPopupConfig::Describe(Type<TrophyRoadRewardPopupConfig>& type) {
  type.Field("rewardPopupInfos", &TrophyRoadRewardPopupConfig::rewardPopupInfos);
}

// The result points into rewardPopupInfos, so do not keep it across a change to that vector.
const TrophyRoadRewardPopupInfo* TrophyRoadRewardPopupConfig::TryGetRewardPopupInfo(
    int trophyRoadRewardId) const {
  return FindEntry(rewardPopupInfos, &TrophyRoadRewardPopupInfo::trophyRoadRewardId, trophyRoadRewardId);
}

const SpriteReference* TrophyRoadRewardPopupConfig::TryGetRewardImageAssetReference(int id) const {
  // The entry may be null here, and FieldOf passes that on.
  return FieldOf(TryGetRewardPopupInfo(id), &TrophyRoadRewardPopupInfo::rewardImageAssetReference);
}

}  // namespace Pelorix
