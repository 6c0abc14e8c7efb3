#pragma once

#include <optional>

#include "engine/reflect/asset.h"
#include "gamedata/ids/reward_ids.h"

namespace Pelorix {

// The tables of player levels and stages, and the limits of trophies and stars.
class PlayerProfileScriptable : public Asset {
 public:
  struct LevelRewardData {
    static void Describe(Type<LevelRewardData>& type);

    // The experience to gather at the level before this one.
    int xpToReach = 1000;
    RewardIds rewardId{};
  };

  struct StageRewardData {
    static void Describe(Type<StageRewardData>& type);

    // The trophy count at which the player moves on from this stage.
    int trophiesToReach = 1000;
    RewardIds rewardId{};
  };

  static void Describe(Type<PlayerProfileScriptable>& type);

  // Beyond a table that is not infinite these give -1, None or nothing.
  int GetXpToReach(int level) const;
  RewardIds GetLevelReward(int level) const;
  std::optional<LevelRewardData> GetCurrentLevelRewardData(int level) const;
  int GetTrophiesToReach(int stage) const;
  RewardIds GetStagesReward(int stage) const;
  std::optional<StageRewardData> GetCurrentStageRewardData(int stage) const;

  bool levelsInUse = true;
  // Row L belongs to level L, and players start at level 1.
  std::vector<LevelRewardData> levels;
  std::vector<RewardIds> infiniteRewards;
  bool infiniteLeveling = false;
  bool stagesInUse = true;
  bool trophiesInUse = true;
  // A count that would fall below its minimum becomes 0. The maximums only limit what screens show; -1 is
  // none.
  int minTrophies = 0;
  int maxTrophies = -1;
  bool starsInUse = true;
  int minStars = 0;
  int maxStars = -1;
  bool selectableStages = false;
  std::vector<StageRewardData> stages;
  std::vector<RewardIds> infiniteStageRewards;
  bool infiniteStages = false;
};

}  // namespace Pelorix
