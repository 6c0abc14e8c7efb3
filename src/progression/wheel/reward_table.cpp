#include "progression/wheel/reward_table.h"

#include <numeric>

#include "engine/engine.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/rewards/reward_config_scriptable.h"

namespace Pelorix {
namespace {

template <class Entry>
std::vector<float> GetChanceWeightList(const std::vector<Entry>& entries) {
  std::vector<float> weights;
  for (const Entry& entry : entries) weights.push_back(entry.chanceWeight);
  return weights;
}

}  // namespace

REGISTER_TYPE(SpinTheWheelRewardConfigScriptable);
REGISTER_TYPE(MysteryGiftRewardConfigScriptable);

void WeightedReward::Describe(Type<WeightedReward>& type) {
  type.Field("rewardId", &WeightedReward::rewardId).Field("chanceWeight", &WeightedReward::chanceWeight);
}

std::string WeightedReward::ToString(const std::string& kind) const {
  return fmt::format("[{}Reward] chanceWeight: {}, rewardId: {}", kind, ToText(chanceWeight), rewardId);
}

void WeightedRewardGroup::Describe(Type<WeightedRewardGroup>& type) {
  type.Field("chanceWeight", &WeightedRewardGroup::chanceWeight)
      .Field("rewards", &WeightedRewardGroup::rewards);
}

std::string WeightedRewardGroup::ToString(const std::string& kind) const {
  std::vector<std::string> texts;
  for (const WeightedReward& reward : rewards) texts.push_back(reward.ToString(kind));
  return fmt::format("[{}RewardGroup] chanceWeight: {}, rewards: {}", kind, ToText(chanceWeight),
                     Join(texts, "; "));
}

RewardIds WeightedRewardGroup::DrawReward() const {
  const int index = RewardTable::GetWeightedIndex(GetChanceWeightList(rewards), Random::Value());
  return index < 0 ? RewardIds::None : rewards.at(index).rewardId;
}

void RewardTable::Describe(Type<RewardTable>& type) { type.Field("Rewards", &RewardTable::Rewards); }

int RewardTable::MysteryItemIndex() const {
  for (int index = 0; index < Count(Rewards); ++index) {
    for (const WeightedReward& reward : Rewards.at(index).rewards) {
      const auto config = GameWrapper::Instance()->GetRewardConfig(reward.rewardId);
      if (config && config->isMysteryItem) return index;
    }
  }
  return -1;
}

int RewardTable::DrawGroupIndex() const {
  return GetWeightedIndex(GetChanceWeightList(Rewards), Random::Value());
}

int RewardTable::GetWeightedIndex(const std::vector<float>& weights, float share) {
  float rest = std::accumulate(weights.begin(), weights.end(), 0.0f) * share;
  for (int index = 0; index < Count(weights); ++index) {
    if (rest < weights.at(index)) return index;
    rest -= weights.at(index);
  }
  return Count(weights) - 1;
}

void SpinTheWheelRewardConfigScriptable::Describe(Type<SpinTheWheelRewardConfigScriptable>& type) {
  type.Field("id", &SpinTheWheelRewardConfigScriptable::id).Base<RewardTable>();
}

void MysteryGiftRewardConfigScriptable::Describe(Type<MysteryGiftRewardConfigScriptable>& type) {
  type.Field("id", &MysteryGiftRewardConfigScriptable::id).Base<RewardTable>();
}

}  // namespace Pelorix
