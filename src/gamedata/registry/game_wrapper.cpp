/*
 * Hands out configuration by type or by id from copies that are made on first use. On awake the
 * wrappers and configs are indexed by their exact type, and WorkingCopy later copies an asset when
 * its type is first requested. The id tables are built whole by Built when first used, and the
 * getters by id read them. Because the copies are shared, a change to one is seen by later
 * callers; GetRewardConfig alone copies again. The remaining methods derive item lists, perk infos
 * and reward amounts from these tables.
 */
#include "gamedata/registry/game_wrapper.h"

#include <algorithm>

#include "engine/engine.h"
#include "gamedata/inventory/item_config_scriptable.h"
#include "gamedata/inventory/perk_item_config_scriptable.h"
#include "gamedata/rewards/reward_config_scriptable.h"
#include "progression/shardpacks/shardpack_config_scriptable.h"
#include "progression/trophyroad/trophy_road_config_scriptable.h"
#include "progression/wheel/reward_table.h"

namespace Pelorix {
namespace {

std::string FullName(const std::type_info& type) { return "Pelorix." + TypeName(type); }

// Fills an empty table with copies of the authored list.
template <class Id, class Config>
const GameWrapper::Table<Id, Config>& Built(GameWrapper::Table<Id, Config>& table,
                                            const std::vector<Shared<Config>>& authored, Id Config::* key) {
  // An empty table counts as not yet built. A list without usable entries leaves it empty and is
  // walked again at the next call.
  if (!table.empty()) return table;
  for (const Shared<Config>& config : authored) {
    if (!config) continue;
    const Id id = (*config).*key;
    // The first config of an id wins: from ids A, B, A the table gets A and B, and the third
    // config is logged and dropped.
    if (table.Contains(id)) {
      Log::Error("Duplicate id {} in GameWrapper: {} is ignored", id, config->AssetPath());
      continue;
    }
    table[id] = Assets::Copy(config);
  }
  return table;
}

// For ids that are expected to exist: a miss is logged, and the caller still gets an empty handle
// that it must check.
template <class Id, class Config>
Shared<Config> FindOrReport(const GameWrapper::Table<Id, Config>& table, Id id, const char* kind) {
  const Shared<Config>* config = table.Find(id);
  if (config) return *config;
  Log::Error("Could not find {} config for {}", kind, id);
  return nullptr;
}

}  // namespace

REGISTER_TYPE(GameWrapper);

void GameWrapper::Describe(Type<GameWrapper>& type) {
  type.Field("_allWrappers", &GameWrapper::_allWrappers)
      .Field("_allConfigs", &GameWrapper::_allConfigs)
      .Field("_itemConfigs", &GameWrapper::_itemConfigs)
      .Field("_perkItemConfigs", &GameWrapper::_perkItemConfigs)
      .Field("_shardpackConfigs", &GameWrapper::_shardpackConfigs)
      .Field("_rewardConfigs", &GameWrapper::_rewardConfigs)
      .Field("_spinTheWheelRewardConfigs", &GameWrapper::_spinTheWheelRewardConfigs)
      .Field("_mysteryGiftRewardConfigs", &GameWrapper::_mysteryGiftRewardConfigs);
}

void GameWrapper::OnAwake() {
  ManagerBase::OnAwake();
  Register(_allWrappers, "Wrapper");
  Register(_allConfigs, "Config");
  // Needs the configs registered above. The sort works on the working copy, which is made here and
  // stays cached, so later requests get the same sorted object.
  if (const auto road = GetScriptableInstance<TrophyRoadConfigScriptable>()) road->SortByTrophies();
}

void GameWrapper::Register(const std::vector<Shared<Asset>>& assets, const char* kind) {
  for (const Shared<Asset>& asset : assets) {
    if (!asset) continue;
    // Applied to the object, typeid gives its actual class. The asset is filed under that class
    // alone, so a request for a base class does not find it.
    const Asset& authored = *asset;
    // emplace leaves an existing entry as it is, so the first asset of a type wins. Wrappers and
    // configs share this map, and a config whose type already came in as a wrapper is reported as
    // a duplicate.
    if (_scriptableReferences.emplace(typeid(authored), asset).second) continue;
    Log::Error("Duplicate {} Scriptable of type <{}> in GameWrapper", kind, FullName(typeid(authored)));
  }
}

Shared<Asset> GameWrapper::WorkingCopy(const std::type_info& type) {
  if (const auto copy = _scriptableInstances.find(type); copy != _scriptableInstances.end())
    return copy->second;
  const auto authored = _scriptableReferences.find(type);
  // A miss is not remembered, so each further request for the type logs again.
  if (authored == _scriptableReferences.end()) {
    Log::Error("GameWrapper.GetScriptableInstance: Scriptable of type <{}> was not found", FullName(type));
    return nullptr;
  }
  // Stores the copy and returns a handle to the same object, which makes this the one instance
  // that later requests for the type share.
  return _scriptableInstances[type] = Assets::Copy(authored->second);
}

// The reference is to the member table itself, filled at the first call. The other table getters
// below work alike, each with its own key field.
const GameWrapper::Table<ItemIds, ItemConfigScriptable>& GameWrapper::ItemConfigs() {
  return Built(_itemConfigInstances, _itemConfigs, &ItemConfigScriptable::itemId);
}

const GameWrapper::Table<PerkItemIds, PerkItemConfigScriptable>& GameWrapper::PerkItemConfigs() {
  return Built(_perkItemConfigInstances, _perkItemConfigs, &PerkItemConfigScriptable::perkItemId);
}

const GameWrapper::Table<ShardPackIds, ShardpackConfigScriptable>& GameWrapper::ShardpackConfigs() {
  return Built(_shardpackConfigInstances, _shardpackConfigs, &ShardpackConfigScriptable::shardpackId);
}

const GameWrapper::Table<RewardIds, RewardConfigScriptable>& GameWrapper::RewardConfigs() {
  return Built(_rewardConfigInstances, _rewardConfigs, &RewardConfigScriptable::id);
}

const GameWrapper::Table<SpinTheWheelRewardIds, SpinTheWheelRewardConfigScriptable>&
GameWrapper::SpinTheWheelRewardConfigs() {
  return Built(_spinTheWheelRewardConfigInstances, _spinTheWheelRewardConfigs,
               &SpinTheWheelRewardConfigScriptable::id);
}

const GameWrapper::Table<MysteryGiftRewardIds, MysteryGiftRewardConfigScriptable>&
GameWrapper::MysteryGiftRewardConfigs() {
  return Built(_mysteryGiftRewardConfigInstances, _mysteryGiftRewardConfigs,
               &MysteryGiftRewardConfigScriptable::id);
}

Shared<ItemConfigScriptable> GameWrapper::GetItemConfig(ItemIds itemId) {
  // A miss stays silent here, as IsItemWhiteListed and GetItemPerkLevelInfos take an unknown item
  // as an ordinary case.
  return ItemConfigs().ValueOr(itemId, nullptr);
}

// The table is keyed by item id, so this walks it; the first item in table order with the shard id
// wins.
Shared<ItemConfigScriptable> GameWrapper::GetItemConfig(ShardIds shardId) {
  for (const auto& [id, config] : ItemConfigs()) {
    if (config->shardId == shardId) return config;
  }
  Log::Error("Could not find Item config for shard id {}", shardId);
  return nullptr;
}

Shared<PerkItemConfigScriptable> GameWrapper::GetPerkItemConfig(PerkItemIds perkItemId) {
  return PerkItemConfigs().ValueOr(perkItemId, nullptr);
}

Shared<ShardpackConfigScriptable> GameWrapper::GetShardpackConfig(ShardPackIds packId) {
  return FindOrReport(ShardpackConfigs(), packId, "Shardpack");
}

Shared<RewardConfigScriptable> GameWrapper::GetRewardConfig(RewardIds rewardId) {
  // The table already holds a copy of the authored reward. The second copy keeps a caller's
  // changes out of the table that RewardConfigs hands out.
  return Assets::Copy(FindOrReport(RewardConfigs(), rewardId, "Reward"));
}

Shared<SpinTheWheelRewardConfigScriptable> GameWrapper::GetSpinTheWheelRewardConfig(
    SpinTheWheelRewardIds id) {
  return FindOrReport(SpinTheWheelRewardConfigs(), id, "Spin the Wheel");
}

Shared<MysteryGiftRewardConfigScriptable> GameWrapper::GetMysteryGiftRewardConfig(MysteryGiftRewardIds id) {
  return FindOrReport(MysteryGiftRewardConfigs(), id, "Mystery Gift");
}

const std::vector<ItemIds>& GameWrapper::GetValidItemIds(ItemTypes itemType) {
  // Adds an empty list for a type asked for the first time, or finds the earlier one. A type
  // without items thus keeps its empty list and is not searched again. A std::map does not move
  // its entries, so returned references stay good when other types are added.
  const auto [entry, isNew] = _validItemIds.try_emplace(itemType);
  if (!isNew) return entry->second;
  for (const auto& [id, config] : ItemConfigs()) {
    // The item type is the only test; whiteList is not considered.
    if (config->itemType == itemType) entry->second.push_back(id);
  }
  return entry->second;
}

bool GameWrapper::IsItemWhiteListed(ItemIds itemId) {
  const auto config = GetItemConfig(itemId);
  return config && config->whiteList;
}

std::optional<std::vector<PerkItemLevelInfo>> GameWrapper::GetItemPerkLevelInfos(ItemIds itemId, int level) {
  const auto item = GetItemConfig(itemId);
  // Nothing means that there is no perk list, whereas an empty vector means that no listed perk
  // has an info for this level.
  if (!item || !item->PerkItems) return std::nullopt;
  std::vector<PerkItemLevelInfo> infos;
  for (const PerkItemIds perkId : *item->PerkItems) {
    const auto perk = GetPerkItemConfig(perkId);
    // Perks without a config or without this level are left out, so positions need not match the
    // perk list: if the second of three is missing, the third ends up at index 1.
    if (const PerkItemLevelInfo* info = perk ? perk->TryGetLevelInfo(level) : nullptr) infos.push_back(*info);
  }
  return infos;
}

const std::array<ItemIds, 2>& GameWrapper::GetItemIdsForMatchMaking() const {
  Log::Info("DIFFICULTY MM P2 {} P4 {}", _itemIdsForMatchMaking.front(), _itemIdsForMatchMaking.back());
  return _itemIdsForMatchMaking;
}

// Amounts or a timed chest rule the reward out at once. Otherwise the packs are checked, the
// combined randomizer list or the fixed one, and a single MainItem pack gives false. A pack
// without configuration does not count against the reward.
bool GameWrapper::RewardHasOnlySkillItems(const RewardConfigScriptable& reward) {
  if (reward.HasAmounts() || reward.giveTimedChest) return false;
  const auto packIds = reward.useShardPackRandomizer ? reward.GetCombinedShardPackIds() : reward.shardPacks;
  return std::ranges::none_of(packIds, [this](ShardPackIds id) {
    const auto pack = GetShardpackConfig(id);
    return pack && pack->itemType == ItemTypes::MainItem;
  });
}

int GameWrapper::GetRewardAmount(const Shared<RewardConfigScriptable>& reward) const {
  if (!reward) return 0;
  // Randomized packs count as 1, whatever else the reward holds.
  if (reward->HasRandomizedPacks()) return 1;
  // The first positive amount wins, in the same order as the tests in GetRewardSprite; change both
  // together, or the number will stand beside the wrong picture. Two packs and 50 gems give 2,
  // while 50 gems and 200 coins give 50.
  for (const int amount : {Count(reward->shardPacks), reward->gems, reward->stars, reward->trophies,
                           reward->coins, reward->energy, reward->xp}) {
    if (amount > 0) return amount;
  }
  return 0;
}

int GameWrapper::GetRewardAmount(RewardIds rewardId) { return GetRewardAmount(GetRewardConfig(rewardId)); }

}  // namespace Pelorix
