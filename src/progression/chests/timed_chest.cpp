/*
 * Moves one chest from Waiting through Unlocking to Claimable. Nothing ticks: the start is stored
 * as text, and the end and the time left are derived from it and the duration on each call. A
 * chest can pass to Claimable by the clock or, if it allows ads, without regard to the time left.
 */
#include "progression/chests/timed_chest.h"

#include "gamedata/time/time_manager.h"

namespace Pelorix {

TimedChest::TimedChest(int chestSlotId, Rarities rarity, int unlockDurationSeconds,
                       std::vector<ShardPackIds> shardPacks, int chestNumber, bool canOpenWithAd,
                       int riggedChestId)
    : ChestSlotId(chestSlotId),
      Rarity(rarity),
      ShardPackId(std::move(shardPacks)),
      ChestNumber(chestNumber),
      CanOpenWithAd(canOpenWithAd),
      RiggedChestId(riggedChestId),
      _unlockDurationSeconds(unlockDurationSeconds) {}

void TimedChest::Describe(Type<TimedChest>& type) {
  type.Field("ChestSlotId", &TimedChest::ChestSlotId)
      .Field("Rarity", &TimedChest::Rarity)
      .Field("ShardPackId", &TimedChest::ShardPackId)
      .Field("ChestNumber", &TimedChest::ChestNumber)
      .Field("CanOpenWithAd", &TimedChest::CanOpenWithAd)
      .Field("RiggedChestId", &TimedChest::RiggedChestId)
      .Field("_status", &TimedChest::_status)
      .Field("_startTime", &TimedChest::_startTime)
      .Field("_unlockDurationSeconds", &TimedChest::_unlockDurationSeconds);
}

void TimedChest::StartUnlocking() {
  _startTime = TimeManager::DateTimeToString(TimeManager::TimeNow());
  _status = TimedChestStatus::Unlocking;
}

DateTime TimedChest::UnlockEndTime() const {
  // Has a meaning only once StartUnlocking has set the start. A start at 10:00 with 3600 seconds
  // ends at 11:00.
  return TimeManager::StringToDateTime(_startTime) + TimeSpan::FromSeconds(_unlockDurationSeconds);
}

TimeSpan TimedChest::TimeToUnlock() const { return UnlockEndTime() - TimeManager::TimeNow(); }

bool TimedChest::CheckClaimability() {
  if (_status == TimedChestStatus::Waiting) return false;
  // Exactly 0 left counts as over. A chest that is already Claimable passes both tests and stays
  // so, whatever the clock says.
  if (_status == TimedChestStatus::Unlocking && TimeToUnlock().ticks > 0) return false;
  _status = TimedChestStatus::Claimable;
  return true;
}

float TimedChest::TimeLeftSeconds() const {
  // There is no start to measure from yet, so the whole wait is reported.
  if (_status == TimedChestStatus::Waiting) return static_cast<float>(_unlockDurationSeconds);
  return _status == TimedChestStatus::Unlocking ? static_cast<float>(TimeToUnlock().TotalSeconds()) : 0;
}

bool TimedChest::RestartIfClockWentBack() {
  return _status == TimedChestStatus::Unlocking && TimeManager::BeginAgainIfAhead(_startTime);
}

// Also begins the unlock, replacing any earlier start time. CheckClaimabilityWithAd depends on
// that, as it refuses a Waiting chest.
void TimedChest::SetOpenableWithAd() {
  CanOpenWithAd = true;
  StartUnlocking();
}

bool TimedChest::CheckClaimabilityWithAd() {
  if (!CanOpenWithAd || _status == TimedChestStatus::Waiting) return false;
  _status = TimedChestStatus::Claimable;
  return true;
}

void TimedChest::DebugReduceTimer(int seconds) {
  // Moves the start back and leaves the duration alone. Of a wait of 3600 seconds, a call with 600
  // brings the end 600 seconds nearer, while UnlockDurationSeconds still gives 3600.
  _startTime = TimeManager::DateTimeToString(TimeManager::StringToDateTime(_startTime) -
                                             TimeSpan::FromSeconds(seconds));
}

ShardPackIds TimedChest::FirstPack() const {
  return ShardPackId.empty() ? ShardPackIds::None : ShardPackId.front();
}

}  // namespace Pelorix
