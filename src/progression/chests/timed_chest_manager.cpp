/*
 * Keeps the player's chests in numbered slots and takes each one from being handed out, through
 * its wait, to its reward. The saved record maps a slot to its chest, and a slot is free exactly
 * when it has no entry. A new chest comes from the scripted list while that lasts and then from
 * the repeating rarity sequence, each with its own bookmark in the record. Methods that change a
 * chest save the record and raise static events, through which the interface and analytics follow
 * along. InitializeManager has to finish first, because nearly everything else reads the config or
 * the record it sets up.
 */
#include "progression/chests/timed_chest_manager.h"

#include "duels/playsequence/integration_config_scriptable.h"
#include "engine/engine.h"
#include "framework/common/time_span_formatter.h"
#include "framework/popups/popup_opener.h"
#include "framework/savegame/save_game_manager.h"
#include "gamedata/amounts.h"
#include "gamedata/currencies/currency_manager.h"
#include "gamedata/inventory/inventory_manager.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/rewards/reward_config_scriptable.h"
#include "gamedata/time/time_manager.h"
#include "progression/chests/timed_chest_config_scriptable.h"
#include "progression/metapopups/show_rewards.h"

namespace Pelorix {

// Without scripted chests, the very first one opens almost at once.
constexpr int kFirstChestWaitSeconds = 10;
constexpr int kLastSearchedSlot = 4;

REGISTER_TYPE(TimedChestManager);

void TimedChestDataObject::Describe(Type<TimedChestDataObject>& type) {
  type.Field("timedChests", &TimedChestDataObject::timedChests)
      .Field("rewardSequenceBookMark", &TimedChestDataObject::rewardSequenceBookMark)
      .Field("claimedRiggedChestBookmark", &TimedChestDataObject::claimedRiggedChestBookmark);
}

void TimedChestManager::Describe(Type<TimedChestManager>& type) {
  type.Field("_rewardPopupOpener", &TimedChestManager::_rewardPopupOpener);
}

Routine TimedChestManager::InitializeManager() {
  co_await UntilInitialized<SaveGameManager, GameWrapper, TimeManager>();
  _timedChestConfig = Config<TimedChestConfigScriptable>();
  _enabled = Config<IntegrationConfigScriptable>()->enableTimedChests;
  // With the switch off, the record stays the empty one created with the member, so methods that
  // read _dataObject still have something to read.
  if (_enabled) LoadRecord();
  EndInitialization();
}

void TimedChestManager::LoadRecord() {
  _dataObject = SaveGameManager::Instance()->InitializeSaveFile<TimedChestDataObject>(TESSEL_SAVE_FILE_NAME);
  // The first chest's 10 seconds count as well: if the longest configured wait were 5, a saved
  // first chest of 10 seconds would still be in range and keep its wait.
  const int longestWait =
      std::max(kFirstChestWaitSeconds, _timedChestConfig->GetLongestChestWaitTimeSeconds());
  // A chest that no slot shows could never be claimed, and would keep the others from unlocking.
  for (const auto& [slot, chest] : std::exchange(_dataObject->timedChests, {})) {
    // The map was emptied by the exchange, so skipping an entry drops it. With 4 slots, keys 0 and
    // 5 go, and so does a null chest. UnlockingChestSlotId relies on this, as it reads each entry
    // without a null check.
    if (!chest || slot < 1 || slot > _timedChestConfig->chestSlotCount) continue;
    // The map key decides. ReportStatus reads the slot from the chest, so the two must agree.
    chest->ChestSlotId = slot;
    // No chest waits less than nothing or longer than the longest: such a wait, and the gems to skip it,
    // would be beyond sense, and while it unlocked no other chest could.
    const int wait = chest->UnlockDurationSeconds();
    // Only a wait outside 0 to longestWait is replaced. One inside the range stays, even if the
    // config now gives that chest another wait.
    if (wait < 0 || wait > longestWait) chest->MendUnlockDuration(WaitOf(*chest));
    _dataObject->timedChests[slot] = chest;
  }
  _dataObject->rewardSequenceBookMark = std::max(0, _dataObject->rewardSequenceBookMark);
}

void TimedChestManager::Save() const { SaveGameManager::Instance()->SaveGame(TESSEL_SAVE_FILE_NAME); }

Shared<TimedChest> TimedChestManager::Find(int chestSlotId) const {
  return IsEnabled() ? _dataObject->timedChests.ValueOr(chestSlotId, nullptr) : nullptr;
}

int TimedChestManager::GetFreeChestSlot() const {
  for (int slot = 1; slot <= _timedChestConfig->chestSlotCount; ++slot) {
    // The lowest gap wins: with slots 1 and 3 taken, the next chest goes to 2.
    if (!_dataObject->timedChests.Contains(slot)) return slot;
  }
  return kNoSlot;
}

Shared<TimedChest> TimedChestManager::GetChest(int chestSlotId) {
  const Shared<TimedChest> chest = Find(chestSlotId);
  if (!chest) return chest;
  // The restart comes before the claim check, so that a chest is judged by its corrected start.
  // Both results are kept in variables so that the second check runs whatever the first one gave.
  const bool restarted = chest->RestartIfClockWentBack();
  const bool turnedClaimable =
      chest->GetStatus() != TimedChestStatus::Claimable && chest->CheckClaimability();
  // Reading a chest that has not changed writes nothing.
  if (restarted || turnedClaimable) Save();
  return chest;
}

int TimedChestManager::GetAnyChest() const {
  for (int slot = 1; slot <= kLastSearchedSlot; ++slot) {
    if (Find(slot)) return slot;
  }
  return kNoSlot;
}

bool TimedChestManager::CanChestBeClaimed(int chestSlotId) {
  const Shared<TimedChest> chest = Find(chestSlotId);
  // This does not save. ChestTimerExhausted does so after a positive answer, and GetChest after
  // its own check.
  return chest && chest->CheckClaimability();
}

int TimedChestManager::UnlockingChestSlotId() const {
  for (const auto& [slot, chest] : _dataObject->timedChests) {
    // An unlocking chest that can be opened with an ad is passed over, so it does not keep
    // StartUnlockingChest from starting another.
    if (chest->GetStatus() == TimedChestStatus::Unlocking && !chest->CanOpenWithAd) return slot;
  }
  return kNoSlot;
}

int TimedChestManager::GetChestUnlockPrice(int chestSlotId) const {
  const Shared<TimedChest> chest = Find(chestSlotId);
  return chest ? GetChestUnlockPrice(*chest) : 0;
}

int TimedChestManager::GetChestUnlockPrice(const TimedChest& chest) const {
  // A started gem counts in full: 90.5 seconds at 0.01 gems each make 0.905, so the price is 1.
  // The floor of 0 matters because callers negate the price, and a negative one would add gems.
  return std::max(0, CeilToInt(chest.TimeLeftSeconds() * _timedChestConfig->skipWaitTimeCostPerSecond));
}

bool TimedChestManager::CanClaimChestWithGems(int chestSlotId) const {
  // The chest is looked up first because an empty slot has a price of 0, which by itself would not
  // read as a refusal.
  return Find(chestSlotId) && CurrencyManager::Instance()->CanChangeCurrencyAmount(
                                  CurrencyIds::Gem, -GetChestUnlockPrice(chestSlotId));
}

std::string TimedChestManager::GetTimeLeftStringForChest(int chestSlotId) const {
  const Shared<TimedChest> chest = Find(chestSlotId);
  if (!chest) return {};
  // An unlocking chest shows what its slot shows: a second while any of its wait is left.
  if (chest->GetStatus() == TimedChestStatus::Unlocking) {
    return TimeSpanFormatter::TimeSpanToCountdownText(TimeManager::TimeLeftUntil(chest->UnlockEndTime()));
  }
  // For chests that are not unlocking, part of a second is cut off: 59.9 seconds left are shown as
  // 59.
  return TimeSpanFormatter::TimeSpanToCountdownText(
      TimeSpan::FromSeconds(TruncateToInt(chest->TimeLeftSeconds())));
}

bool TimedChestManager::UsesRiggedChests() const { return _timedChestConfig->HasRiggedChests(); }

const RiggedTimedChestInfo* TimedChestManager::GetNextRiggedChest() const {
  return _timedChestConfig->GetRiggedChest(_dataObject->claimedRiggedChestBookmark);
}

int TimedChestManager::SequenceIndex(int chestNumber) const {
  // The sequence repeats: with 5 entries, chest number 7 uses index 2. The inner limits keep the
  // "previous" number -1, before any chest was given, at index 0, and avoid dividing by zero when
  // the sequence is empty.
  return std::max(0, chestNumber) % std::max(1, Count(_timedChestConfig->rewardSequence));
}

Rarities TimedChestManager::SequenceRarity(int index) const {
  const std::vector<Rarities>& sequence = _timedChestConfig->rewardSequence;
  // SequenceIndex gives 0 for an empty sequence too, so emptiness has to be tested before the
  // index is used.
  return sequence.empty() ? Rarities::Common : sequence.at(index);
}

std::vector<ShardPackIds> TimedChestManager::GetShardPackIdForRarity(Rarities rarity) const {
  return GetShardPackIdFromReward(_timedChestConfig->GetChestRewardId(rarity));
}

std::vector<ShardPackIds> TimedChestManager::GetShardPackIdFromReward(RewardIds rewardId) {
  const auto reward = GameWrapper::Instance()->GetRewardConfig(rewardId);
  if (!reward) return {};
  return reward->useShardPackRandomizer ? reward->GetCombinedShardPackIds() : reward->shardPacks;
}

std::vector<ShardPackIds> TimedChestManager::GetNextTimedChest() const {
  return GetShardPackIdForRarity(GetNextTimedChestRarity());
}

// Before the first sequence chest is handed out, this gives the same rarity as GetNextTimedChest,
// since both indexes are then 0.
std::vector<ShardPackIds> TimedChestManager::GetPreviousTimedChest() const {
  return GetShardPackIdForRarity(GetPreviousTimedChestRarity());
}

Shared<TimedChest> TimedChestManager::AddNextTimedChest(bool delayCallback, const std::string& from,
                                                        const std::string& fromId) {
  // With the feature off the record is empty and its slots would look free, so the switch is
  // tested before a slot is sought.
  const int slot = IsEnabled() && _enabled ? GetFreeChestSlot() : kNoSlot;
  if (slot == kNoSlot) return {};
  const Shared<TimedChest> chest = TakeNextChest(slot);
  _dataObject->timedChests[slot] = chest;
  if (delayCallback) {
    // Only the slot number is held back. FirePendingChestCallbacks looks the chest up again, so
    // one claimed in the meantime is not announced.
    _pendingNewChestCallbacks.push_back(slot);
  } else {
    OnChestAdded.Raise(slot, chest);
  }
  // Reported after the chest is in the map, so the count of open slots already leaves its slot
  // out: the first chest in a row of 4 reports 3.
  ReportStatus("Waiting", *chest, GetChestUnlockPrice(*chest), from, fromId);
  // One save covers both the new chest and the bookmark that TakeNextChest moved.
  Save();
  return chest;
}

Shared<TimedChest> TimedChestManager::TakeNextChest(int chestSlotId) {
  if (const RiggedTimedChestInfo* rigged = GetNextRiggedChest()) {
    // The chest keeps the bookmark's value from before the increment: at bookmark 2 it stores 2
    // and the record moves on to 3. RewardOf and WaitOf find the scripted entry again by that
    // stored index.
    return MakeShared<TimedChest>(chestSlotId, rigged->Rarity, rigged->WaitTime,
                                  GetShardPackIdFromReward(rigged->RewardId), 0, false,
                                  _dataObject->claimedRiggedChestBookmark++);
  }
  // Rarity and number are read before the bookmark moves, or the chest would get those of its
  // successor. At bookmark 3, this chest is number 3 and the record then holds 4.
  const Rarities rarity = GetNextTimedChestRarity();
  const int number = NumberOfChestsGiven();
  AdvanceRewardSequenceBookmark();
  const bool isVeryFirst = number == 0 && !UsesRiggedChests();
  const int wait = isVeryFirst ? kFirstChestWaitSeconds : _timedChestConfig->GetChestWaitTimeSeconds(rarity);
  return MakeShared<TimedChest>(chestSlotId, rarity, wait, GetShardPackIdForRarity(rarity), number, false,
                                TimedChest::kNotRigged);
}

void TimedChestManager::AdvanceRewardSequenceBookmark() {
  _dataObject->rewardSequenceBookMark = HeldSum(_dataObject->rewardSequenceBookMark, 1);
}

void TimedChestManager::StartUnlockingChest(int chestSlotId, const std::string& from,
                                            const std::string& fromId) {
  const Shared<TimedChest> chest = Find(chestSlotId);
  // A second call for the same chest does nothing, because its status is no longer Waiting.
  if (!chest || chest->GetStatus() != TimedChestStatus::Waiting || IsAnyChestUnlocking()) return;
  chest->StartUnlocking();
  OnChestUnlockStarted.Raise(chestSlotId);
  ReportStatus("Unlocking", *chest, GetChestUnlockPrice(*chest), from, fromId);
  Save();
}

void TimedChestManager::ChestTimerExhausted(int chestSlotId) {
  // The chest's own check decides, not the caller's timer, so a call that comes too early has no
  // effect.
  if (!CanChestBeClaimed(chestSlotId)) return;
  Save();
  OnChestUnlockFinished.Raise(chestSlotId);
}

void TimedChestManager::ChestClaimedWithAd(int chestSlotId) {
  const Shared<TimedChest> chest = Find(chestSlotId);
  // Once the ad check passes, the chest takes the same route as one whose wait ran out, including
  // the save and the event.
  if (chest && chest->CheckClaimabilityWithAd()) ChestTimerExhausted(chestSlotId);
}

void TimedChestManager::ClaimChestWithGems(int chestSlotId, const std::string& from,
                                           const std::string& fromId) {
  // Tested before any gems are touched, so a wait that ended while the popup was open costs
  // nothing.
  if (CanChestBeClaimed(chestSlotId)) {
    ClaimChest(chestSlotId, false, 0, from, fromId);
    return;
  }
  if (!CanClaimChestWithGems(chestSlotId)) return;
  // Read once, so that the amount taken and the amount reported are the same even though the price
  // falls with time.
  const int price = GetChestUnlockPrice(chestSlotId);
  CurrencyManager::Instance()->ChangeCurrencyAmount(CurrencyIds::Gem, -price, "TimedChest", "SkipWaitTime");
  CurrencyManager::Instance()->DequeueVisuals(ParticleShowerIds::Gems, false);
  ClaimChest(chestSlotId, true, price, from, fromId);
}

// The strings are taken by value because a coroutine can outlive its caller's arguments, and
// references would then dangle.
Task<> TimedChestManager::ClaimChest(int chestSlotId, bool paid, int gemsPaid, std::string from,
                                     std::string fromId) {
  const Shared<TimedChest> chest = Find(chestSlotId);
  // A paid claim skips the wait check, so the caller must have taken the gems already. A repeated
  // claim ends here, as the first one removed the chest.
  if (!chest || (!paid && !chest->CheckClaimability())) co_return;
  const auto reward = GameWrapper::Instance()->GetRewardConfig(RewardOf(*chest));
  const Ref<Popup> popup = OpenRewardPopup(_rewardPopupOpener, reward);
  const auto packs = InventoryManager::Instance()->GiveRewards(reward, "TimedChest", EnumName(chest->Rarity));
  // The local pointer keeps the chest alive for the report below. Removing it before the save
  // means that the written record no longer offers it for claiming.
  _dataObject->timedChests.Remove(chestSlotId);
  Save();
  OnChestRemoved.Raise(chestSlotId);
  ReportStatus(paid ? "ClaimedWithGems" : "ClaimedWithTime", *chest, paid ? gemsPaid : 0, from, fromId);
  co_await ShowRewards(popup, reward, packs);
}

RewardIds TimedChestManager::RewardOf(const TimedChest& chest) const {
  // A scripted chest is paid out by its own entry, which may differ from the usual reward for its
  // rarity.
  const RiggedTimedChestInfo* rigged = _timedChestConfig->GetRiggedChest(chest.RiggedChestId);
  return rigged ? rigged->RewardId : _timedChestConfig->GetChestRewardId(chest.Rarity);
}

int TimedChestManager::WaitOf(const TimedChest& chest) const {
  const RiggedTimedChestInfo* rigged = _timedChestConfig->GetRiggedChest(chest.RiggedChestId);
  return rigged ? rigged->WaitTime : _timedChestConfig->GetChestWaitTimeSeconds(chest.Rarity);
}

void TimedChestManager::ReportStatus(const std::string& status, const TimedChest& chest, int gems,
                                     const std::string& from, const std::string& fromId) const {
  const int slotsOpen = _timedChestConfig->chestSlotCount - Count(_dataObject->timedChests);
  OnTimedChestStatusUpdated.Raise(status, chest.ChestSlotId, chest.ChestNumber, chest.ShardPackId, gems,
                                  TruncateToInt(chest.TimeLeftSeconds()), slotsOpen, from, fromId);
}

void TimedChestManager::ShowChestParticleToPendingSlot(Vec3 spawnPos, Rarities rarity) const {
  if (_pendingNewChestCallbacks.empty()) return;
  // The oldest pending slot is used and stays in the list, because only FirePendingChestCallbacks
  // empties it.
  OnShowChestParticle.Raise(_pendingNewChestCallbacks.front(), spawnPos, rarity);
}

void TimedChestManager::FirePendingChestCallbacks() {
  // The list is emptied before the events go out, so a listener that adds another delayed chest
  // does not disturb this loop, and its slot waits for the next call.
  for (const int slot : std::exchange(_pendingNewChestCallbacks, {})) {
    if (const Shared<TimedChest> chest = Find(slot)) OnChestAdded.Raise(slot, chest);
  }
}

void TimedChestManager::DebugAddChest() { AddNextTimedChest(false, "debug", "debug"); }

void TimedChestManager::DebugReduceChestTimer(int /*seconds*/) const {
  if (IsAnyChestUnlocking()) Save();
}

void TimedChestManager::DebugResetCounter() {
  // The next sequence chest is number 0 again, so without scripted chests it gets the 10 second
  // wait once more. Chests already in slots stay as they are.
  _dataObject->rewardSequenceBookMark = 0;
  Save();
}

}  // namespace Pelorix
