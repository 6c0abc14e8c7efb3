#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "engine/core/shared.h"
#include "engine/scene/routine.h"
#include "engine/scene/wait.h"
#include "framework/bootstrap/generic_manager.h"
#include "gamedata/ids/iap_ids.h"

namespace Pelorix {

// Where the device's clock was, and the game's, before the device's clock was set back.
struct ClockSetBackRecord {
  static void Describe(Type<ClockSetBackRecord>& type);

  std::string Device;
  std::string Clock;
};

struct TimeManagerDataObject {
  static void Describe(Type<TimeManagerDataObject>& type);

  OrderedMap<IAPIds, std::string> freePackClaimTimes;
  std::string TrophyBoostEndTime = DateTime::UnixEpoch().ToGeneral();
  // The game's clock (GameClock). Empty in a save made before the game kept a clock of its own.
  std::string ClockTime;
  std::string ClockDeviceTime;
  std::vector<ClockSetBackRecord> ClockSetBacks;
  // The device's boot when the clock was saved, and the time since it began, in ticks of 100 ns.
  std::string ClockBoot;
  int64_t ClockSinceBootTicks = 0;
};

// The game's clock, which every wait reads, and the stored times of free packs and of the trophy boost. The
// earliest date-time, DateTime(), stands for "never".
class TimeManager : public GenericManager<TimeManager> {
 public:
  static constexpr const char* TESSEL_SAVE_FILE_NAME = "TesselMetaTimeManagerDataObject";

  // The new end.
  static inline Event<DateTime> OnTrophyBoostTimeUpdated;

  // In UTC: the game's clock, which follows the device's but never runs back (GameClock).
  static DateTime TimeNow();
  // Lasts until the game's clock reaches `time`, and at least until the next frame. Unlike a wait of real
  // seconds it ends as soon as the clock gets there, also when a device's clock put right moves it on at
  // once.
  static Wait UntilTime(DateTime time);
  // What is left until `end` by the game's clock, in whole seconds rounded up: a second while any of it is
  // left, and none once the clock has got there.
  static TimeSpan TimeLeftUntil(DateTime end);
  // Shows what is left until `end` (TimeLeftUntil) at once and whenever a second of it has gone, and ends
  // once the game's clock gets there. It asks the clock at each tick and never counts its own waits, so a
  // suspension is counted in full. Every countdown to a time of the world goes this way.
  static Routine CountDownTo(DateTime end, std::function<void(TimeSpan left)> show);
  // A stored time that lies ahead of the game's clock (a save from before the game kept its own clock, or a
  // damaged one) begins again now, or whatever waits on it would wait until then: `beginAgain` is called
  // when `time` lies ahead, and the result tells whether it was, so that the caller saves.
  static bool BeginAgainIfAhead(DateTime time, const std::function<void()>& beginAgain);
  // The same for a time that simply becomes now, and for a stamp of one. A stamp that is no date stands for
  // "never", which lies behind, and stays.
  static bool BeginAgainIfAhead(DateTime& time);
  static bool BeginAgainIfAhead(std::string& stamp);
  // "2030-05-01T09:30:00.0000000Z"
  static std::string DateTimeToString(DateTime dateTime);
  // In UTC; "never" for a text that is no date.
  static DateTime StringToDateTime(const std::string& timeString);

  void UpdateFreePackClaimTime(IAPIds iapId, DateTime time);
  DateTime GetPreviousFreePackClaimTime(IAPIds iapId) const;

  void UpdateTrophyBoostEndTime(DateTime time);
  DateTime GetTrophyBoostEndTime() const;
  // In seconds.
  double GetTrophyBoostTimeLeft() const;
  bool IsTrophyBoostActive() const { return GetTrophyBoostTimeLeft() > 0; }

 private:
  Routine InitializeManager() override;
  void BringBackClaimsFromTheFuture();
  void TakeUpTheClock();
  Routine KeepTheClock();
  void Save() const;

  Shared<TimeManagerDataObject> _timeManagerData;
};

}  // namespace Pelorix
