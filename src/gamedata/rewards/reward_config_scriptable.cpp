/*
 * Binds a reward's authored fields to their names and answers questions about them: whether it
 * holds anything, which currencies it gives, how it reads in analytics and which pack a weighted
 * draw picks. These methods change nothing in the reward. Fixed and randomized packs stay apart:
 * the payload counts only `shardPacks`, while the combined-pack methods read only
 * `randomizedShardPacks`.
 */
#include "gamedata/rewards/reward_config_scriptable.h"

#include "engine/engine.h"
#include "framework/common/random_value_utils.h"
#include "gamedata/analytics_text.h"

namespace Pelorix {

REGISTER_TYPE(RewardConfigScriptable);

void ShardPackChances::Describe(Type<ShardPackChances>& type) {
  type.Field("shardPackId", &ShardPackChances::shardPackId).Field("weight", &ShardPackChances::weight);
}

// `grantedChest` has no entry because it is noted during a grant and not authored.
void RewardConfigScriptable::Describe(Type<RewardConfigScriptable>& type) {
  type.Field("id", &RewardConfigScriptable::id)
      .Field("coins", &RewardConfigScriptable::coins)
      .Field("gems", &RewardConfigScriptable::gems)
      .Field("energy", &RewardConfigScriptable::energy)
      .Field("xp", &RewardConfigScriptable::xp)
      .Field("trophies", &RewardConfigScriptable::trophies)
      .Field("stars", &RewardConfigScriptable::stars)
      .Field("giveTimedChest", &RewardConfigScriptable::giveTimedChest)
      .Field("isMysteryItem", &RewardConfigScriptable::isMysteryItem)
      .Field("combinePacksIntoOne", &RewardConfigScriptable::combinePacksIntoOne)
      .Field("shardPacks", &RewardConfigScriptable::shardPacks)
      .Field("useShardPackRandomizer", &RewardConfigScriptable::useShardPackRandomizer)
      .Field("randomizerShardCount", &RewardConfigScriptable::randomizerShardCount)
      .Field("randomizerMaxDifferentShards", &RewardConfigScriptable::randomizerMaxDifferentShards)
      .Field("randomizedShardPacks", &RewardConfigScriptable::randomizedShardPacks);
}

bool RewardConfigScriptable::HasAmounts() const {
  return coins > 0 || gems > 0 || energy > 0 || xp > 0 || trophies > 0 || stars > 0;
}

// Randomized packs count only while the randomizer is switched on. `isMysteryItem` is no content,
// so a reward with that mark alone is still empty.
bool RewardConfigScriptable::IsEmpty() const {
  return !HasAmounts() && !giveTimedChest && shardPacks.empty() && !HasRandomizedPacks();
}

std::vector<std::pair<CurrencyIds, int>> RewardConfigScriptable::Currencies() const {
  std::vector<std::pair<CurrencyIds, int>> currencies{
      {CurrencyIds::Coin, coins}, {CurrencyIds::Gem, gems}, {CurrencyIds::Energy, energy}};
  // Drops negative amounts as well as zeros: 50 coins, 0 gems and 5 energy leave Coin 50 and
  // Energy 5, in that order.
  std::erase_if(currencies, [](const auto& currency) { return currency.second <= 0; });
  return currencies;
}

std::string RewardConfigScriptable::ToPayloadString(const std::string& valueDelim,
                                                    const std::string& itemDelim) const {
  // Repeated packs merge into one entry with a count: RandomCommon listed twice becomes
  // "RandomCommon,2" with "," as the value delimiter.
  OrderedMap<ShardPackIds, int> packCounts;
  for (const ShardPackIds pack : shardPacks) ++packCounts[pack];
  std::string payload;
  for (const std::string& section : {AnalyticsText(Currencies(), valueDelim, itemDelim),
                                     AnalyticsText(packCounts, valueDelim, itemDelim)}) {
    // A section with content is closed by the item delimiter, even the last one. An empty section
    // adds nothing, so a reward without currencies does not begin with a stray delimiter.
    if (!section.empty()) payload += section + itemDelim;
  }
  return payload;
}

// Keeps the authored order and any duplicates, and does not look at `useShardPackRandomizer`;
// HasRandomizedPacks tells whether the list is in use.
std::vector<ShardPackIds> RewardConfigScriptable::GetCombinedShardPackIds() const {
  std::vector<ShardPackIds> ids;
  for (const ShardPackChances& chance : randomizedShardPacks) ids.push_back(chance.shardPackId);
  return ids;
}

ShardPackIds RewardConfigScriptable::GetRandomCombinedShardPack() const {
  // Without this check the index would be -1, for which at() throws.
  if (randomizedShardPacks.empty()) return ShardPackIds::None;
  std::vector<float> weights;
  // The weights are gathered in the order of the packs, so that the index drawn from one list is
  // valid for the other.
  for (const ShardPackChances& chance : randomizedShardPacks) weights.push_back(chance.weight);
  return randomizedShardPacks.at(GetRandomIndex(weights)).shardPackId;
}

int RewardConfigScriptable::GetRandomIndex(const std::vector<float>& weights) {
  return RandomValueUtils::GetWeightedArrayIndex(weights);
}

}  // namespace Pelorix
