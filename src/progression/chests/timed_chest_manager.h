#pragma once

#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/task.h"
#include "framework/bootstrap/generic_manager.h"
#include "framework/notifications/notification_sender.h"
#include "progression/chests/timed_chest.h"

namespace Pelorix {

class PopupOpener;
class TimedChestConfigScriptable;
struct RiggedTimedChestInfo;

struct TimedChestDataObject {
  static void Describe(Type<TimedChestDataObject>& type);

  // By slot, counted from 1. A free slot has no entry.
  OrderedMap<int, Shared<TimedChest>> timedChests;
  // How many chests have been handed out from the sequence, and how many from the scripted list.
  int rewardSequenceBookMark = 0;
  int claimedRiggedChestBookmark = 0;
};

// The chest slots. A chest waits locked until the player starts it, one at a time, and is claimed when its
// wait is over or paid for with gems. With the feature off there are no chests, and always a free slot.
class TimedChestManager : public GenericManager<TimedChestManager>, public INotificationSender {
 public:
  static constexpr const char* TESSEL_SAVE_FILE_NAME = "TesselMetaTimedChestDataObject";
  static constexpr int kNoSlot = -1;

  // Each of these begins with the slot.
  static inline Event<int, Shared<TimedChest>> OnChestAdded;
  static inline Event<int> OnChestRemoved;
  static inline Event<int> OnChestUnlockStarted;
  static inline Event<int> OnChestUnlockFinished;
  static inline Event<int, Vec3, Rarities> OnShowChestParticle;
  // For analytics: status, SlotId, ChestNumber, ShardPack, GemsPayed, TimeLeftInSeconds, SlotsOpen, from,
  // fromId.
  static inline Event<std::string, int, int, std::vector<ShardPackIds>, int, int, int, std::string,
                      std::string>
      OnTimedChestStatusUpdated;

  static void Describe(Type<TimedChestManager>& type);

  bool IsTimedChestViewAvailable() const { return _enabled; }
  int GetFreeChestSlot() const;
  bool HasFreeChestSlot() const { return !_enabled || GetFreeChestSlot() != kNoSlot; }
  // The live record, checked against the clock first. A clock that was set back makes the wait longer, but by
  // no more than the whole wait: an unlock that began in the future by the clock begins again. Since one
  // chest unlocks at a time, a longer wait would hold back every other chest too.
  Shared<TimedChest> GetChest(int chestSlotId);
  // The lowest of the first four slots that holds a chest.
  int GetAnyChest() const;
  bool CanChestBeClaimed(int chestSlotId);
  // These two go by the stored statuses, not by the clock.
  bool IsAnyChestUnlocking() const { return UnlockingChestSlotId() != kNoSlot; }
  int UnlockingChestSlotId() const;
  int GetChestUnlockPrice(int chestSlotId) const;
  int GetChestUnlockPrice(const TimedChest& chest) const;
  bool CanClaimChestWithGems(int chestSlotId) const;
  std::string GetTimeLeftStringForChest(int chestSlotId) const;

  // Scripted chests are not counted.
  int NumberOfChestsGiven() const { return _dataObject->rewardSequenceBookMark; }
  bool UsesRiggedChests() const;
  // Null once they are used up.
  const RiggedTimedChestInfo* GetNextRiggedChest() const;
  int GetNextRewardSequenceIndex() const { return SequenceIndex(NumberOfChestsGiven()); }
  int GetPreviousRewardSequenceIndex() const { return SequenceIndex(NumberOfChestsGiven() - 1); }
  Rarities GetNextTimedChestRarity() const { return SequenceRarity(GetNextRewardSequenceIndex()); }
  Rarities GetPreviousTimedChestRarity() const { return SequenceRarity(GetPreviousRewardSequenceIndex()); }
  std::vector<ShardPackIds> GetShardPackIdForRarity(Rarities rarity) const;
  static std::vector<ShardPackIds> GetShardPackIdFromReward(RewardIds rewardId);
  std::vector<ShardPackIds> GetNextTimedChest() const;
  std::vector<ShardPackIds> GetPreviousTimedChest() const;

  // Gives the chest, or nothing without a free slot. `delayCallback` holds OnChestAdded back until
  // FirePendingChestCallbacks.
  Shared<TimedChest> AddNextTimedChest(bool delayCallback, const std::string& from,
                                       const std::string& fromId);
  void StartUnlockingChest(int chestSlotId, const std::string& from, const std::string& fromId);
  void ChestTimerExhausted(int chestSlotId);
  void ChestClaimedWithAd(int chestSlotId);
  // Free when the wait is already over.
  void ClaimChestWithGems(int chestSlotId, const std::string& from, const std::string& fromId);
  // Everything but filling the reward popup has happened when this returns.
  Task<> ClaimChest(int chestSlotId, bool paid, int gemsPaid, std::string from, std::string fromId);
  void ShowChestParticleToPendingSlot(Vec3 spawnPos, Rarities rarity) const;
  void FirePendingChestCallbacks();
  // Does not save.
  void AdvanceRewardSequenceBookmark();

  void DebugAddChest();
  void DebugReduceChestTimer(int seconds) const;
  void DebugResetCounter();

 private:
  Routine InitializeManager() override;
  void LoadRecord();
  void Save() const;
  // Unchecked. Nothing for a free slot, and for any slot while this component is disabled.
  Shared<TimedChest> Find(int chestSlotId) const;
  int SequenceIndex(int chestNumber) const;
  Rarities SequenceRarity(int index) const;
  Shared<TimedChest> TakeNextChest(int chestSlotId);
  RewardIds RewardOf(const TimedChest& chest) const;
  // What a new chest of the same scripted entry, or else of the same rarity, waits.
  int WaitOf(const TimedChest& chest) const;
  void ReportStatus(const std::string& status, const TimedChest& chest, int gems, const std::string& from,
                    const std::string& fromId) const;

  Ref<PopupOpener> _rewardPopupOpener;
  // The feature's switch, not the component's.
  bool _enabled = false;
  Shared<TimedChestDataObject> _dataObject = MakeShared<TimedChestDataObject>();
  Shared<TimedChestConfigScriptable> _timedChestConfig;
  std::vector<int> _pendingNewChestCallbacks;
};

}  // namespace Pelorix
