/*
 * Looks up a chest's wait and reward by rarity, and scripted chests by their place in a list. Each
 * rarity has its own fields, which ByRarity matches to the rarity asked for, so both lookups share
 * one chain of tests and one error path. Another rarity would need a field for each value, a test
 * in ByRarity and an argument in both calls.
 */
#include "progression/chests/timed_chest_config_scriptable.h"

#include "engine/engine.h"

namespace Pelorix {
namespace {

// The four values share one type, so the compiler won't notice if they are passed in the wrong
// order. The name in "what" serves the log message only.
template <class T>
T ByRarity(Rarities rarity, const char* what, T common, T rare, T epic, T legendary) {
  if (rarity == Rarities::Common) return common;
  if (rarity == Rarities::Rare) return rare;
  if (rarity == Rarities::Epic) return epic;
  if (rarity == Rarities::Legendary) return legendary;
  Log::Error("Chest {} not configured for rarity {}", what, rarity);
  return {};
}

}  // namespace

REGISTER_TYPE(TimedChestConfigScriptable);

void RiggedTimedChestInfo::Describe(Type<RiggedTimedChestInfo>& type) {
  type.Field("RewardId", &RiggedTimedChestInfo::RewardId)
      .Field("Rarity", &RiggedTimedChestInfo::Rarity)
      .Field("WaitTime", &RiggedTimedChestInfo::WaitTime);
}

void TimedChestConfigScriptable::Describe(Type<TimedChestConfigScriptable>& type) {
  using Self = TimedChestConfigScriptable;
  type.Field("_commonChestReward", &Self::_commonChestReward)
      .Field("_rareChestReward", &Self::_rareChestReward)
      .Field("_epicChestReward", &Self::_epicChestReward)
      .Field("_legendaryChestReward", &Self::_legendaryChestReward)
      .Field("_commonChestWaitTimeSeconds", &Self::_commonChestWaitTimeSeconds)
      .Field("_rareChestWaitTimeSeconds", &Self::_rareChestWaitTimeSeconds)
      .Field("_epicChestWaitTimeSeconds", &Self::_epicChestWaitTimeSeconds)
      .Field("_legendaryChestWaitTimeSeconds", &Self::_legendaryChestWaitTimeSeconds)
      .Field("chestSlotCount", &Self::chestSlotCount)
      .Field("skipWaitTimeCostPerSecond", &Self::skipWaitTimeCostPerSecond)
      .Field("_riggedChests", &Self::_riggedChests)
      .Field("rewardSequence", &Self::rewardSequence);
}

int TimedChestConfigScriptable::GetChestWaitTimeSeconds(Rarities rarity) const {
  return ByRarity(rarity, "wait time", _commonChestWaitTimeSeconds, _rareChestWaitTimeSeconds,
                  _epicChestWaitTimeSeconds, _legendaryChestWaitTimeSeconds);
}

int TimedChestConfigScriptable::GetLongestChestWaitTimeSeconds() const {
  int longest = std::max({_commonChestWaitTimeSeconds, _rareChestWaitTimeSeconds, _epicChestWaitTimeSeconds,
                          _legendaryChestWaitTimeSeconds});
  // Scripted chests have waits of their own, which may exceed those of the rarities. With rarity
  // waits of 60, 300, 900 and 3600 and a scripted one of 7200, the result is 7200; with no
  // scripted chests it stays 3600.
  for (const RiggedTimedChestInfo& rigged : _riggedChests) longest = std::max(longest, rigged.WaitTime);
  return longest;
}

RewardIds TimedChestConfigScriptable::GetChestRewardId(Rarities rarity) const {
  return ByRarity(rarity, "reward id", _commonChestReward, _rareChestReward, _epicChestReward,
                  _legendaryChestReward);
}

const RiggedTimedChestInfo* TimedChestConfigScriptable::GetRiggedChest(int index) const {
  // With three scripted chests, 0 to 2 give an entry, while 3 and TimedChest::kNotRigged, which is
  // -1, give null. The pointer leads into the list itself, so it must not outlive a change to it.
  return index >= 0 && index < Count(_riggedChests) ? &_riggedChests.at(index) : nullptr;
}

}  // namespace Pelorix
