#pragma once

#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/reflect/type.h"
#include "gamedata/ids/item_ids.h"
#include "gamedata/ids/reward_ids.h"

namespace Pelorix {

NAMED_ENUM(TimedChestStatus, Waiting, Unlocking, Claimable);

// One chest in one slot. Its wait is measured from a stored time, so it runs on while the game is closed.
class TimedChest {
 public:
  static constexpr int kNotRigged = -1;

  TimedChest() = default;
  TimedChest(int chestSlotId, Rarities rarity, int unlockDurationSeconds,
             std::vector<ShardPackIds> shardPacks, int chestNumber, bool canOpenWithAd, int riggedChestId);
  static void Describe(Type<TimedChest>& type);

  // As stored: only a check turns it Claimable.
  TimedChestStatus GetStatus() const { return _status; }
  void StartUnlocking();
  bool CheckClaimability();
  // Below 0 when the wait is over and nobody has checked yet.
  float TimeLeftSeconds() const;
  // When an unlocking chest's wait is over, by the game's clock.
  DateTime UnlockEndTime() const;
  // An unlock that, by the game's clock, began in the future begins again now, so that no more than the whole
  // wait is left. True when it did.
  bool RestartIfClockWentBack();
  int UnlockDurationSeconds() const { return _unlockDurationSeconds; }
  // For a chest just read from a save whose wait no chest of the game has.
  void MendUnlockDuration(int seconds) { _unlockDurationSeconds = seconds; }
  void SetOpenableWithAd();
  bool CheckClaimabilityWithAd();
  void DebugReduceTimer(int seconds);
  // The pack whose name and picture the chest takes.
  ShardPackIds FirstPack() const;

  // These are set once, when the chest is made.
  int ChestSlotId = 0;
  Rarities Rarity{};
  // For looks and analytics only: a claim rolls the reward's packs anew.
  std::vector<ShardPackIds> ShardPackId;
  // Its place in the reward sequence; 0 for a scripted chest.
  int ChestNumber = 0;
  bool CanOpenWithAd = false;
  int RiggedChestId = kNotRigged;

 private:
  TimeSpan TimeToUnlock() const;

  TimedChestStatus _status = TimedChestStatus::Waiting;
  std::string _startTime;
  int _unlockDurationSeconds = 0;
};

}  // namespace Pelorix
