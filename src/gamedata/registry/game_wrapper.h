#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/shared.h"
#include "engine/scene/task.h"
#include "framework/bootstrap/generic_manager.h"
#include "gamedata/ids/currency_ids.h"
#include "gamedata/ids/iap_ids.h"
#include "gamedata/ids/item_ids.h"
#include "gamedata/ids/menu_ids.h"
#include "gamedata/ids/nationalities.h"
#include "gamedata/ids/profile_ids.h"
#include "gamedata/ids/progression_ids.h"
#include "gamedata/ids/reward_ids.h"

namespace Pelorix {

class Asset;
class ItemConfigScriptable;
class MysteryGiftRewardConfigScriptable;
class PerkItemConfigScriptable;
class RewardConfigScriptable;
class ShardpackConfigScriptable;
class SpinTheWheelRewardConfigScriptable;
class Sprite;
struct ItemStatEntry;
struct PerkItemLevelInfo;
struct RarityInfo;
template <class T>
class AssetReference;

// The way to all configuration: assets by type or by id, and the names and icons of ids. It hands out working
// copies, which all callers share, so the authored assets never change. Only a reward is copied for each
// caller.
class GameWrapper : public GenericManager<GameWrapper> {
 public:
  template <class Id, class Config>
  using Table = OrderedMap<Id, Shared<Config>>;
  // Gives an empty sprite when the id has no picture. See ShowIcon.
  using Icon = Task<Shared<Sprite>>;

  static void Describe(Type<GameWrapper>& type);

  // The asset of exactly this class from config/tuning or config/wrappers. Empty, with an error, without one.
  template <class T>
  Shared<T> GetScriptableInstance() {
    return Shared<T>(std::static_pointer_cast<T>(WorkingCopy(typeid(T)).Pointer()));
  }

  // Empty for an id without configuration; all but the item and perk ids log that.
  Shared<ItemConfigScriptable> GetItemConfig(ItemIds itemId);
  Shared<ItemConfigScriptable> GetItemConfig(ShardIds shardId);
  Shared<PerkItemConfigScriptable> GetPerkItemConfig(PerkItemIds perkItemId);
  Shared<ShardpackConfigScriptable> GetShardpackConfig(ShardPackIds packId);
  // A new copy, which the caller may change.
  Shared<RewardConfigScriptable> GetRewardConfig(RewardIds rewardId);
  Shared<SpinTheWheelRewardConfigScriptable> GetSpinTheWheelRewardConfig(SpinTheWheelRewardIds id);
  Shared<MysteryGiftRewardConfigScriptable> GetMysteryGiftRewardConfig(MysteryGiftRewardIds id);

  // In authored order.
  const Table<ItemIds, ItemConfigScriptable>& ItemConfigs();
  const Table<PerkItemIds, PerkItemConfigScriptable>& PerkItemConfigs();
  const Table<ShardPackIds, ShardpackConfigScriptable>& ShardpackConfigs();
  const Table<RewardIds, RewardConfigScriptable>& RewardConfigs();
  const Table<SpinTheWheelRewardIds, SpinTheWheelRewardConfigScriptable>& SpinTheWheelRewardConfigs();
  const Table<MysteryGiftRewardIds, MysteryGiftRewardConfigScriptable>& MysteryGiftRewardConfigs();

  const std::vector<ItemIds>& GetValidItemIds(ItemTypes itemType);
  bool IsItemWhiteListed(ItemIds itemId);
  // Nothing for an unknown item, or one without a perk list.
  std::optional<std::vector<PerkItemLevelInfo>> GetItemPerkLevelInfos(ItemIds itemId, int level);
  void SetItemIdsForMatchMaking(const std::array<ItemIds, 2>& itemIds) { _itemIdsForMatchMaking = itemIds; }
  // None and None until a pair is set.
  const std::array<ItemIds, 2>& GetItemIdsForMatchMaking() const;

  bool RewardHasOnlySkillItems(const RewardConfigScriptable& reward);
  // The number that goes with GetRewardSprite.
  int GetRewardAmount(const Shared<RewardConfigScriptable>& reward) const;
  int GetRewardAmount(RewardIds rewardId);

  // Null when there is none.
  const RarityInfo* GetRarityInfo(Rarities rarity);
  const ItemStatEntry* TryGetItemStatEntry(ItemStatIds statId);

  std::string GetRandomFakeName(Nationalities nationality);
  std::string GetRandomGenericName();
  Nationalities GetRandomNationality(bool commonNationalitiesOnly);

  // Empty for an id without an entry, except that an unknown stage is called "None".
  std::string GetCurrencyName(CurrencyIds currencyId);
  std::string GetPlayerProfileItemName(PlayerProfileId id);
  std::string GetStageName(int stage);
  std::string GetItemName(ItemIds itemId);
  std::string GetItemDescription(ItemIds itemId);
  std::string GetItemAbilityDescription(ItemIds itemId);
  std::string GetPerkItemName(PerkItemIds perkItemId);
  std::string GetPerkItemDescription(PerkItemIds perkItemId);
  std::string GetShardPackName(ShardPackIds shardPackId);
  std::string GetIAPName(IAPIds iapId);
  std::string GetItemStatName(ItemStatIds statId);
  std::string GetItemStatValueString(ItemStatIds statId, float value, bool includeMaxValue);
  std::string GetItemStatPerkValueString(ItemStatIds statId, float value, float perkMaxValue);
  float GetItemStatRerollMinValue(ItemStatIds statId);
  float GetItemStatRerollMaxValue(ItemStatIds statId);

  static Icon LoadAssetFromReference(std::optional<AssetReference<Sprite>> reference);
  // Throws TaskCancelled, once the load has ended, if the token was cancelled meanwhile.
  static Icon LoadAssetFromReferenceCancelable(std::optional<AssetReference<Sprite>> reference,
                                               CancellationToken cancellationToken);

  Icon GetCurrencyIconAsync(CurrencyIds currencyId);
  Icon GetMenuIconAsync(MenuIds menuId);
  Icon GetMenuInactiveIconAsync(MenuIds menuId);
  Icon GetNewItemIconAsync();
  Icon GetPlayerProfileIconAsync(PlayerProfileId id);
  Icon GetStageImageAsync(int stage);
  Icon GetItemIconAsync(ItemIds itemId, bool unlocked = true);
  Icon GetItemAbilityImage(ItemIds itemId);
  Icon GetPerkItemIconAsync(PerkItemIds perkItemId, bool unlocked = true);
  Icon GetItemStatIconAsync(ItemStatIds statId);
  Icon GetFlagIconAsync(Nationalities nationality);
  Icon GetRewardbackgroundAsync(Rarities rarity);
  Icon GetMatchmakingItemIcon(ItemIds itemId, bool blue);
  Icon GetMatchmakingLoadingIcon();
  Icon GetScreenLoadingIcon();
  Icon GetShardPackIconClosedAsync(ShardPackIds shardPackId);
  Icon GetShardPackIconOpenAsync(ShardPackIds shardPackId);
  Icon GetShardIconAsync(ShardIds shardId);
  Icon GetDailyQuestIconAsync(ProgressionIds progressionId);
  // Up for a positive status, down for a negative one.
  Icon GetPlacementChangeAsync(int status);
  Icon GetLeagueTrophyChangeAsync(int league);
  Icon GetTrophyRoadRewardIconAsync(int id);
  Icon GetIAPIconAsync(IAPIds iapId);
  Icon GetAdLoadingIcon();
  Icon GetAdRewardedIcon();
  // The picture of the most notable thing in a reward.
  Icon GetRewardSprite(const Shared<RewardConfigScriptable>& reward);
  Icon GetRewardSprite(RewardIds rewardId);

 private:
  void OnAwake() override;
  void Register(const std::vector<Shared<Asset>>& assets, const char* kind);
  Shared<Asset> WorkingCopy(const std::type_info& type);

  std::vector<Shared<Asset>> _allWrappers;
  std::vector<Shared<Asset>> _allConfigs;
  std::vector<Shared<ItemConfigScriptable>> _itemConfigs;
  std::vector<Shared<PerkItemConfigScriptable>> _perkItemConfigs;
  std::vector<Shared<ShardpackConfigScriptable>> _shardpackConfigs;
  std::vector<Shared<RewardConfigScriptable>> _rewardConfigs;
  std::vector<Shared<SpinTheWheelRewardConfigScriptable>> _spinTheWheelRewardConfigs;
  std::vector<Shared<MysteryGiftRewardConfigScriptable>> _mysteryGiftRewardConfigs;

  std::map<std::type_index, Shared<Asset>> _scriptableReferences;
  // These are filled on first request.
  std::map<std::type_index, Shared<Asset>> _scriptableInstances;
  Table<ItemIds, ItemConfigScriptable> _itemConfigInstances;
  Table<PerkItemIds, PerkItemConfigScriptable> _perkItemConfigInstances;
  Table<ShardPackIds, ShardpackConfigScriptable> _shardpackConfigInstances;
  Table<RewardIds, RewardConfigScriptable> _rewardConfigInstances;
  Table<SpinTheWheelRewardIds, SpinTheWheelRewardConfigScriptable> _spinTheWheelRewardConfigInstances;
  Table<MysteryGiftRewardIds, MysteryGiftRewardConfigScriptable> _mysteryGiftRewardConfigInstances;
  std::map<ItemTypes, std::vector<ItemIds>> _validItemIds;

  std::array<ItemIds, 2> _itemIdsForMatchMaking{};
};

// Short for GameWrapper::Instance()->GetScriptableInstance<T>().
template <class T>
Shared<T> Config() {
  return GameWrapper::Instance()->GetScriptableInstance<T>();
}

}  // namespace Pelorix
