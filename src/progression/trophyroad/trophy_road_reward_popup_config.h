#pragma once

#include "gamedata/registry/sprite_reference.h"

namespace Pelorix {

struct TrophyRoadRewardPopupInfo {
  static void Describe(Type<TrophyRoadRewardPopupInfo>& type);

  // A step's id.
  int trophyRoadRewardId = 0;
  SpriteReference rewardImageAssetReference;
  std::string title;
  std::string description;
};

// What the unlock popup shows for each step that opens a stage or a game mode.
class TrophyRoadRewardPopupConfig : public Asset {
 public:
  static void Describe(Type<TrophyRoadRewardPopupConfig>& type);

  // These give null for a step without a popup.
  const TrophyRoadRewardPopupInfo* TryGetRewardPopupInfo(int trophyRoadRewardId) const;
  const SpriteReference* TryGetRewardImageAssetReference(int id) const;

  std::vector<TrophyRoadRewardPopupInfo> rewardPopupInfos;
};

}  // namespace Pelorix
