/*
 * Grants a reward in a fixed order: currencies, experience, stars and timed chest first, then the
 * packs, then the event that announces it all. OpenPacks decides which packs count and draws their
 * content, and ProcessPackContent turns that content into shards and unlocks. Drawing is kept
 * apart from granting, so the content is settled before the inventory changes. Listeners of
 * OnRewardGiven run last and find the shards already added.
 */
#include "duels/playsequence/integration_config_scriptable.h"
#include "framework/common/list_utils.h"
#include "gamedata/amounts.h"
#include "gamedata/counters/progression_manager.h"
#include "gamedata/currencies/currency_manager.h"
#include "gamedata/inventory/inventory_manager.h"
#include "gamedata/profile/player_profile_manager.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/rewards/reward_config_scriptable.h"
#include "progression/chests/timed_chest_manager.h"
#include "progression/shardpacks/shardpack_config_scriptable.h"
#include "progression/shardpacks/shardpack_randomizer.h"

namespace Pelorix {
namespace {

// Works on its own copy. The new order is also the one in which ProcessPackContent grants the
// items and lists the unlocked ones.
PackContent Shuffled(PackContent content) {
  ListUtils::Shuffle(content);
  return content;
}

// A rarity without a counter gives nothing, and ProcessPackContent then leaves the progression
// alone.
std::optional<ProgressionIds> ChestCounterOf(Rarities rarity) {
  switch (rarity) {
    case Rarities::Common:
      return ProgressionIds::CommonRewardChestsOpened;
    case Rarities::Rare:
      return ProgressionIds::RareRewardChestsOpened;
    case Rarities::Epic:
      return ProgressionIds::EpicChestsOpened;
    case Rarities::Legendary:
      return ProgressionIds::LegendaryChestsOpened;
    default:
      return std::nullopt;
  }
}

std::optional<GrantedChest> GiveTimedChest(const std::string& from, const std::string& fromId) {
  const Shared<TimedChest> chest = TimedChestManager::Instance()->AddNextTimedChest(false, from, fromId);
  if (!chest) return std::nullopt;
  return GrantedChest{chest->Rarity, chest->FirstPack()};
}

}  // namespace

std::vector<OpenedShardPack> InventoryManager::GiveRewards(Shared<RewardConfigScriptable> reward,
                                                           const std::string& from, const std::string& fromId,
                                                           float rewardMultiplier) {
  if (!reward) return {};
  const auto scaled = [&](int amount) { return ScaledAmount(amount, rewardMultiplier); };

  for (const auto& [currency, amount] : reward->Currencies()) {
    CurrencyManager::Instance()->ChangeCurrencyAmount(currency, scaled(amount), from, fromId);
  }
  const Ref<PlayerProfileManager> profile = PlayerProfileManager::Instance();
  // Experience of zero or less is skipped, while a negative star amount goes through.
  if (reward->xp > 0) profile->ChangeExperienceAmount(scaled(reward->xp), from, fromId);
  if (reward->stars != 0) profile->ChangeStarAmount(scaled(reward->stars), from, fromId);
  // Stored on the shared reward itself, so it must be set before the event. It is overwritten on
  // each grant, which keeps a chest from an earlier grant from showing up again. The multiplier
  // does not apply to it.
  reward->grantedChest = reward->giveTimedChest ? GiveTimedChest(from, fromId) : std::nullopt;

  std::vector<OpenedShardPack> opened = OpenPacks(*reward, from, fromId, rewardMultiplier);
  OnRewardGiven.Raise(reward, from, fromId);
  return opened;
}

std::vector<OpenedShardPack> InventoryManager::OpenPacks(const RewardConfigScriptable& reward,
                                                         const std::string& from, const std::string& fromId,
                                                         float rewardMultiplier) {
  std::vector<OpenedShardPack> opened;
  // A pack without a config is skipped before anything is drawn, so the result can hold fewer
  // entries than the reward has packs.
  const auto open = [&](ShardPackIds packId, auto draw) {
    const auto pack = GameWrapper::Instance()->GetShardpackConfig(packId);
    if (pack) opened.push_back(ProcessPackContent(draw(*pack), *pack, from, fromId, rewardMultiplier));
  };

  // Packs that are opened as one go by the name of the first.
  if (reward.shardPacks.empty() && reward.HasRandomizedPacks()) {
    // Randomized packs count only when the reward lists no fixed ones.
    open(reward.randomizedShardPacks.front().shardPackId,
         [&](const auto&) { return Shuffled(GetRandomizedShardPackRewards(reward)); });
  } else if (!reward.shardPacks.empty() && reward.combinePacksIntoOne) {
    // Three combined packs give one OpenedShardPack and one step on the chest counter, by the
    // rarity of the first. Uncombined, they give three of each.
    open(reward.shardPacks.front(),
         [&](const auto&) { return Shuffled(_shardpackRandomizer->GetRewardShardPacks(reward)); });
  } else {
    for (const ShardPackIds packId : reward.shardPacks) {
      open(packId, [&](const ShardpackConfigScriptable& pack) {
        // Rigged shards keep their configured order.
        return pack.rigged ? pack.GetRiggedShards() : Shuffled(GetRandomShardRewards(pack));
      });
    }
  }
  return opened;
}

OpenedShardPack InventoryManager::ProcessPackContent(const PackContent& content,
                                                     const ShardpackConfigScriptable& pack,
                                                     const std::string& from, const std::string& fromId,
                                                     float rewardMultiplier) {
  // The contained items keep the counts as drawn; the multiplier goes only into the shards granted
  // below.
  OpenedShardPack opened{.packId = pack.shardpackId, .containedItems = content};
  for (const auto& [item, count] : content) {
    const auto config = GameWrapper::Instance()->GetItemConfig(item);
    if (!config) continue;
    // Shards go in before the unlock is tried, because the price is checked against the new total.
    // With a price of 10, none owned and two entries of 6 for one item, the first leaves it locked
    // and the second unlocks it with 2 left over.
    GiveShards(config->shardId, ScaledAmount(count, rewardMultiplier), from, fromId);
    if (TryAutomaticUnlock(*config)) opened.newlyUnlockedItems.push_back(item);
  }
  if (const auto counter = ChestCounterOf(pack.rarity)) {
    ProgressionManager::Instance()->UpdateProgression(*counter, ScaledAmount(1, rewardMultiplier), from,
                                                      fromId);
  }
  return opened;
}

// True only when this call unlocked the item. It is still locked at the price lookup, so the price
// is that of level 0, and only its shards are asked for, not coins or gems.
bool InventoryManager::TryAutomaticUnlock(const ItemConfigScriptable& config) {
  const ItemIds item = config.itemId;
  if (!Config<IntegrationConfigScriptable>()->enableAutomaticUnlocking || IsItemUnlocked(item)) return false;
  const int price = GetUpgradeCostShards(item);
  if (!HasEnoughShards(config.shardId, price)) return false;
  // Analytics knows an automatic unlock by these tags.
  TakeShards(config.shardId, price, "debug", "debug");
  // UpgradeItem charges nothing, so the shards have to be taken by now.
  UpgradeItem(item, "debug", "debug");
  MarkItemAsNew(item);
  return true;
}

PackContent InventoryManager::GetRandomizedShardPackRewards(const RewardConfigScriptable& reward) const {
  return _shardpackRandomizer->GetCombinedShardPackRewards(reward);
}

PackContent InventoryManager::GetRandomShardRewards(const ShardpackConfigScriptable& pack) const {
  return _shardpackRandomizer->GetRandomShardRewards(pack);
}

}  // namespace Pelorix
