#pragma once

#include "gamedata/ids/profile_ids.h"
#include "gamedata/ids/reward_ids.h"
#include "gamedata/registry/sprite_reference.h"

namespace Pelorix {

NAMED_ENUM(TrophyRoadRewardType, NormalReward, UnlockStage, UnlockGameMode);

// One step of the trophy road.
struct TrophyRoadRewardInfo {
  static void Describe(Type<TrophyRoadRewardInfo>& type);

  // -1, 0 or 1, by the trophies required.
  static int CompareItems(const TrophyRoadRewardInfo& a, const TrophyRoadRewardInfo& b);
  // For analytics: "Stage,2"
  std::string RewardToString() const;

  int id = 0;
  TrophyRoadRewardType rewardType{};
  SpriteReference rewardIconAssetReference;
  std::string rewardText;
  int requiredTrophies = 0;
  RewardIds rewardId{};
  int stageId = 0;
  // A NormalReward step may name a mode too, which it unlocks once its popup has closed.
  UnlockableGameModes gameModeId{};
  bool autoClaim = false;
};

// The steps of the trophy road. GameWrapper sorts its working copy at start-up.
class TrophyRoadConfigScriptable : public Asset {
 public:
  static void Describe(Type<TrophyRoadConfigScriptable>& type);

  void SortByTrophies();

  // These give null when there is no such step.
  const TrophyRoadRewardInfo* TryGetRewardInfo(int id) const;
  const SpriteReference* TryGetRewardIconAssetReference(int id) const;
  const TrophyRoadRewardInfo* TryGetNextRewardInfo(int unlockedTrophyCount) const;
  std::vector<TrophyRoadRewardInfo> GetRewardsBetweenTrophyCounts(int bottomLimitExclusive,
                                                                  int topLimitInclusive) const;

  std::vector<TrophyRoadRewardInfo> rewardInfos;
};

}  // namespace Pelorix
