#pragma once

#include "engine/reflect/asset.h"
#include "gamedata/ids/reward_ids.h"

namespace Pelorix {

struct WeightedReward {
  static void Describe(Type<WeightedReward>& type);

  // `kind` is "SpinTheWheel" or "MysteryGift".
  std::string ToString(const std::string& kind) const;

  RewardIds rewardId{};
  float chanceWeight = 0;
};

struct WeightedRewardGroup {
  static void Describe(Type<WeightedRewardGroup>& type);

  std::string ToString(const std::string& kind) const;
  // None for an empty group.
  RewardIds DrawReward() const;

  float chanceWeight = 0;
  std::vector<WeightedReward> rewards;
};

// The prizes of a game of chance: a group is drawn by weight, and then one of its rewards.
class RewardTable : public Asset {
 public:
  static void Describe(Type<RewardTable>& type);

  // The first group that holds a mystery item, or -1.
  int MysteryItemIndex() const;
  // -1 without groups.
  int DrawGroupIndex() const;
  // The entry at `share` (0..1) of the total weight; the last one at 1, and -1 without entries.
  static int GetWeightedIndex(const std::vector<float>& weights, float share);

  std::vector<WeightedRewardGroup> Rewards;
};

using SpinTheWheelReward = WeightedReward;
using SpinTheWheelRewardGroup = WeightedRewardGroup;

// Each group is one sector of the wheel.
class SpinTheWheelRewardConfigScriptable : public RewardTable {
 public:
  static void Describe(Type<SpinTheWheelRewardConfigScriptable>& type);

  SpinTheWheelRewardIds id{};
};

using MysteryGiftReward = WeightedReward;
using MysteryGiftRewardGroup = WeightedRewardGroup;

class MysteryGiftRewardConfigScriptable : public RewardTable {
 public:
  static void Describe(Type<MysteryGiftRewardConfigScriptable>& type);

  MysteryGiftRewardIds id{};
};

}  // namespace Pelorix
