#pragma once

#include <vector>

#include "engine/reflect/asset.h"
#include "engine/reflect/type.h"
#include "gamedata/ids/item_ids.h"
#include "gamedata/ids/reward_ids.h"

namespace Pelorix {

// A scripted chest.
struct RiggedTimedChestInfo {
  static void Describe(Type<RiggedTimedChestInfo>& type);

  RewardIds RewardId{};
  Rarities Rarity{};
  // Seconds.
  int WaitTime = 0;
};

// Which chests come in which order, what they hold, how long they take and what skipping the wait costs.
class TimedChestConfigScriptable : public Asset {
 public:
  static void Describe(Type<TimedChestConfigScriptable>& type);

  // Both log an error and give 0 for a rarity that has no chest.
  int GetChestWaitTimeSeconds(Rarities rarity) const;
  RewardIds GetChestRewardId(Rarities rarity) const;
  // Of every rarity and every scripted chest.
  int GetLongestChestWaitTimeSeconds() const;
  bool HasRiggedChests() const { return !_riggedChests.empty(); }
  // Null beyond the list.
  const RiggedTimedChestInfo* GetRiggedChest(int index) const;

  int chestSlotCount = 0;
  // Gems.
  float skipWaitTimeCostPerSecond = 0;
  // Begins once the scripted chests are used up, and repeats.
  std::vector<Rarities> rewardSequence;

 private:
  RewardIds _commonChestReward{};
  RewardIds _rareChestReward{};
  RewardIds _epicChestReward{};
  RewardIds _legendaryChestReward{};
  int _commonChestWaitTimeSeconds = 0;
  int _rareChestWaitTimeSeconds = 0;
  int _epicChestWaitTimeSeconds = 0;
  int _legendaryChestWaitTimeSeconds = 0;
  std::vector<RiggedTimedChestInfo> _riggedChests;
};

}  // namespace Pelorix
