/*
 * Tracks which steps of the trophy road are reached and claimed, hands out their rewards and opens
 * the road's scene. The save data is loaded during initialization, and only if the config enables
 * the road, which is why many methods test `_enabled` first. A trophy update raises the best count
 * and announces the steps that it newly reaches. A claim carries out the step by its type, then
 * records, saves and announces it. A game mode that comes with a normal reward waits in
 * `_rewardsToClaim` until the reward popup closes, and start-up unlocks it again from the claimed
 * steps.
 */
#include "progression/trophyroad/trophy_road_manager.h"

#include "duels/playsequence/integration_config_scriptable.h"
#include "duels/playsequence/scene_names.h"
#include "duels/screens/reward_popup.h"
#include "engine/engine.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_manager.h"
#include "framework/popups/popup_opener.h"
#include "framework/savegame/save_game_manager.h"
#include "framework/scenes/scene_loader.h"
#include "gamedata/profile/player_profile_manager.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/rewards/reward_config_scriptable.h"
#include "progression/metapopups/show_rewards.h"
#include "progression/shardpacks/shardpack_config_scriptable.h"
#include "progression/trophyroad/trophy_road_config_scriptable.h"
#include "progression/trophyroad/trophy_road_reward_popup.h"
#include "progression/trophyroad/trophy_road_reward_popup_config.h"

namespace Pelorix {
namespace {

const TrophyRoadConfigScriptable& Road() { return *Config<TrophyRoadConfigScriptable>(); }

// What the scripted packs of a reward hold.
std::vector<ItemIds> RiggedItemsOf(RewardIds rewardId) {
  std::vector<ItemIds> items;
  const auto reward = GameWrapper::Instance()->GetRewardConfig(rewardId);
  if (!reward) return items;
  for (const ShardPackIds packId : reward->shardPacks) {
    const auto pack = GameWrapper::Instance()->GetShardpackConfig(packId);
    if (!pack) continue;
    for (const auto& [item, count] : pack->GetRiggedShards()) {
      // Entries without shards do not make an item available.
      if (count > 0) items.push_back(item);
    }
  }
  return items;
}

// Only a step of the road can be claimed.
void KeepStepsOfTheRoad(OrderedMap<int, int>& claimed) {
  // Builds a new map, as removing entries from the old one would disturb the loop over it. Nothing
  // is saved here.
  OrderedMap<int, int> kept;
  for (const auto& [id, value] : claimed) {
    if (Road().TryGetRewardInfo(id)) kept[id] = value;
  }
  claimed = std::move(kept);
}

}  // namespace

REGISTER_TYPE(TrophyRoadManager);

void TrophyRoadDataObject::Describe(Type<TrophyRoadDataObject>& type) {
  type.Field("DisplayedTrophyCount", &TrophyRoadDataObject::DisplayedTrophyCount)
      .Field("MaxTrophiesReached", &TrophyRoadDataObject::MaxTrophiesReached)
      .Field("DisplayedMaxTrophiesReached", &TrophyRoadDataObject::DisplayedMaxTrophiesReached)
      .Field("ClaimedRewards", &TrophyRoadDataObject::ClaimedRewards);
}

void TrophyRoadManager::Describe(Type<TrophyRoadManager>& type) {
  type.Field("_rewardPopupOpener", &TrophyRoadManager::_rewardPopupOpener)
      .Field("_trophyRoadRewardPopupOpener", &TrophyRoadManager::_trophyRoadRewardPopupOpener);
}

Routine TrophyRoadManager::InitializeManager() {
  // The code below needs the save files, the configs and the profile, so all three managers have
  // to be ready.
  co_await UntilInitialized<SaveGameManager, GameWrapper, PlayerProfileManager>();
  _enabled = Config<IntegrationConfigScriptable>()->enableTrophyRoad;
  if (_enabled) {
    _dataObject =
        SaveGameManager::Instance()->InitializeSaveFile<TrophyRoadDataObject>(TESSEL_SAVE_FILE_NAME);
    KeepStepsOfTheRoad(_dataObject->ClaimedRewards);
    BuildItemUnlockTable();
    // Needs the claimed steps, so it follows the loading of the save data.
    UnlockModesOfClaimedSteps();
    // Listens last and only with the road enabled, because the handler writes to `_dataObject`.
    Listen(PlayerProfileManager::OnTrophiesUpdated, &TrophyRoadManager::OnTrophiesUpdated);
  }
  // Also runs with the road disabled, so that whatever waits for this manager can go on.
  EndInitialization();
}

void TrophyRoadManager::Enabling() {
  ListenWhileEnabled(RewardPopup::OnRewardsClosed, &TrophyRoadManager::OnRewardsClosed);
}

void TrophyRoadManager::Save() const { SaveGameManager::Instance()->SaveGame(TESSEL_SAVE_FILE_NAME); }

void TrophyRoadManager::BuildItemUnlockTable() {
  for (const TrophyRoadRewardInfo& step : Road().rewardInfos) {
    if (step.rewardType != TrophyRoadRewardType::NormalReward) continue;
    for (const ItemIds item : RiggedItemsOf(step.rewardId)) {
      // The steps are sorted by trophies, so the first one that holds an item is the earliest. An
      // item at 200 and at 500 keeps 200.
      if (!_itemUnlockTrophyCounts.Contains(item)) _itemUnlockTrophyCounts[item] = step.requiredTrophies;
    }
  }
}

std::optional<int> TrophyRoadManager::TryGetItemUnlockTrophyCount(ItemIds id) const {
  // Finds nothing for an item that is in no scripted pack of the road.
  const int* trophyCount = _itemUnlockTrophyCounts.Find(id);
  return trophyCount ? std::optional(*trophyCount) : std::nullopt;
}

// The game may have been closed while a step's reward popup was still open.
void TrophyRoadManager::UnlockModesOfClaimedSteps() const {
  for (const TrophyRoadRewardInfo& step : Road().rewardInfos) {
    // Steps of type UnlockGameMode need no repeat, as they unlock their mode before the claim is
    // recorded.
    if (step.rewardType == TrophyRoadRewardType::NormalReward &&
        step.gameModeId != UnlockableGameModes::None && IsTrophyRoadRewardClaimed(step.id))
      PlayerProfileManager::Instance()->UnlockGameMode(step.gameModeId);
  }
}

void TrophyRoadManager::OnTrophiesUpdated(int currentTrophies, int delta, int, const std::string& from,
                                          const std::string& fromId) {
  // Only a new best reaches steps. Going from 90 to 210 announces those at 100 and 200, while
  // falling to 150 and climbing back to 200 announces none.
  if (currentTrophies > GetMaxTrophiesReached()) {
    for (const auto& step : Road().GetRewardsBetweenTrophyCounts(GetMaxTrophiesReached(), currentTrophies))
      OnTrophyRoadRewardAvailable.Raise(step.id, from, fromId);
    // Follows the loop, whose range has to start at the old best count.
    _dataObject->MaxTrophiesReached = currentTrophies;
    Save();
  }
  // Raised for every update, losses included.
  OnTrophyCountChanged.Raise(delta, currentTrophies, from, fromId);
}

void TrophyRoadManager::SetDisplayedMaxTrophiesReached(int amount) {
  // With the road disabled no save data is loaded, so there is nothing to write to.
  if (!_enabled) return;
  _dataObject->DisplayedMaxTrophiesReached = amount;
  Save();
}

void TrophyRoadManager::SetDisplayedTrophyCount(int count) {
  if (!_enabled) return;
  _dataObject->DisplayedTrophyCount = count;
  Save();
}

TrophyRoadManager::NextReward TrophyRoadManager::GetNextUnclaimedReward(int unlockedTrophyCount) const {
  const auto& steps = Road().rewardInfos;
  // Stands when no reached step is claimed: the first step comes next, or null on an empty road.
  NextReward result{.nextUnclaimed = steps.empty() ? nullptr : &steps.front()};
  for (int i = 0; i < Count(steps) && steps.at(i).requiredTrophies <= unlockedTrophyCount; ++i) {
    // The last claimed step among the reached ones decides. With four steps reached and the first
    // two claimed, the result pairs the second with the third. At the end of the road, the `min`
    // keeps the index in range.
    if (IsTrophyRoadRewardClaimed(steps.at(i).id))
      result = {&steps.at(i), &steps.at(std::min(i + 1, Count(steps) - 1))};
  }
  return result;
}

bool TrophyRoadManager::CanClaimReward(int id) const {
  if (!_enabled || IsTrophyRoadRewardClaimed(id)) return false;
  const TrophyRoadRewardInfo* step = Road().TryGetRewardInfo(id);
  // The best count decides, so trophies lost since do not take a claim away.
  return step && GetMaxTrophiesReached() >= step->requiredTrophies;
}

void TrophyRoadManager::ClaimReward(int id, const std::string& from, const std::string& fromId) {
  // Guards against a second claim, but does not compare trophies. Callers settle that first, by
  // CanClaimReward as the cell does, or by the range of steps they pick.
  if (!_enabled || IsTrophyRoadRewardClaimed(id)) return;
  const TrophyRoadRewardInfo* step = Road().TryGetRewardInfo(id);
  if (!step) return;
  CarryOut(*step);
  // The id is what records the claim. The value is 0 for each claim made here.
  _dataObject->ClaimedRewards[id] = 0;
  Save();
  // Comes after the record and the save, so listeners find the step claimed.
  OnTrophyRoadRewardClaimed.Raise(id, from, fromId);
}

void TrophyRoadManager::CarryOut(const TrophyRoadRewardInfo& step) {
  switch (step.rewardType) {
    case TrophyRoadRewardType::NormalReward:
      return GiveReward(step);
    case TrophyRoadRewardType::UnlockStage:
      PlayerProfileManager::Instance()->UnlockStage(step.stageId, kSource, ToText(step.requiredTrophies));
      // No action is added to the popup's button, as the stage is already unlocked.
      return ShowGenericTrophyRoadRewardPopup(step.id, nullptr);
    case TrophyRoadRewardType::UnlockGameMode:
      return UnlockGameMode(step);
  }
}

void TrophyRoadManager::GiveReward(const TrophyRoadRewardInfo& step) {
  // Queued before the reward popup opens, so that OnRewardsClosed finds the step when it closes.
  if (step.gameModeId != UnlockableGameModes::None) _rewardsToClaim.push_back(step.id);
  const auto reward = GameWrapper::Instance()->GetRewardConfig(step.rewardId);
  if (reward) GiveAndShowRewards(_rewardPopupOpener, reward, kSource, ToText(step.requiredTrophies));
}

void TrophyRoadManager::OnRewardsClosed() {
  // Empties the queue before the loop, so a step that is queued meanwhile waits for the next
  // closing and none is handled twice. The ids were queued from steps of the road, so the lookup
  // finds them.
  for (const int id : std::exchange(_rewardsToClaim, {})) UnlockGameMode(*Road().TryGetRewardInfo(id));
}

void TrophyRoadManager::UnlockGameMode(const TrophyRoadRewardInfo& step) {
  PlayerProfileManager::Instance()->UnlockGameMode(step.gameModeId);
  // The mode is unlocked at once, but the event waits for the popup's positive button. The id and
  // the mode are captured by value because the button is pressed after this call has returned.
  ShowGenericTrophyRoadRewardPopup(step.id, [id = step.id, mode = step.gameModeId] {
    OnTrophyRoadGameModeUnlocked.Raise(id, mode, kSource, "UnlockedGameMode");
  });
}

void TrophyRoadManager::ShowGenericTrophyRoadRewardPopup(int trophyRoadInfoId,
                                                         std::function<void()> addedButtonAction) const {
  const auto* info = Config<TrophyRoadRewardPopupConfig>()->TryGetRewardPopupInfo(trophyRoadInfoId);
  // A step without popup info is carried out without a popup, and its button action is dropped.
  if (!info) return;
  const Ref<Popup> popup = _trophyRoadRewardPopupOpener->OpenPopup();
  if (!popup) return;
  popup->PositiveButtonAction = std::move(addedButtonAction);
  popup->Owner().Get<TrophyRoadRewardPopup>()->Setup(
      GameWrapper::LoadAssetFromReference(info->rewardImageAssetReference), info->title, info->description);
}

void TrophyRoadManager::OpenTrophyRoad() {
  // The flag keeps a second call from loading the scene again while the first load is running.
  if (_enabled && !loadingTrophyRoad) Start(LoadTrophyRoad());
}

Routine TrophyRoadManager::LoadTrophyRoad() {
  loadingTrophyRoad = true;
  co_await SceneLoader::LoadSceneAdditive(kSceneName);
  // The world runs on under the road. Its lures and fish join the active scene, and must not go with this
  // one.
  if (Scenes::ActiveName() == kMainMenuScene) Scenes::SetActive(kSceneName);
  // Cleared only after the scene has loaded, so IsTrophyRoadOpen holds from the start of the load
  // and then goes by the loaded scene.
  loadingTrophyRoad = false;
}

void TrophyRoadManager::OpenTrophyRoadAfterPopups() {
  if (!PopupManager::Instance()->HasPopupsStackedOrQueued()) return OpenTrophyRoad();
  // Drops the listener of an earlier call, so several calls during the same popups open the road
  // once.
  _lastPopupClosed.Cancel();
  _lastPopupClosed = Listen(PopupManager::OnLastPopupClosed, [this] {
    // Makes the listener fire once. Otherwise the road would open again each time the last popup
    // closes.
    _lastPopupClosed.Cancel();
    OpenTrophyRoad();
  });
}

bool TrophyRoadManager::IsTrophyRoadOpen() const { return loadingTrophyRoad || Scenes::IsLoaded(kSceneName); }

void TrophyRoadManager::GiveAllMissedTrophyRoadRewards() {
  // Covers steps that require more than 0 trophies, up to the best count. ClaimReward passes over
  // those already claimed.
  for (const auto& step : Road().GetRewardsBetweenTrophyCounts(0, GetMaxTrophiesReached()))
    ClaimReward(step.id, "debug", "debug");
}

// Clears the claims in memory and does not save.
void TrophyRoadManager::ResetAllRewards() { _dataObject->ClaimedRewards.clear(); }

// Puts every field except the claimed steps back to its default. The new object copies the claims
// before the assignment replaces the old ones.
void TrophyRoadManager::ResetEverything() { *_dataObject = {.ClaimedRewards = _dataObject->ClaimedRewards}; }

}  // namespace Pelorix
