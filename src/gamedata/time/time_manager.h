#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "engine/core/shared.h"
#include "framework/bootstrap/generic_manager.h"
#include "gamedata/ids/iap_ids.h"

namespace Pelorix {

struct TimeManagerDataObject {
  static void Describe(Type<TimeManagerDataObject>& type);

  OrderedMap<IAPIds, std::string> freePackClaimTimes;
  std::string TrophyBoostEndTime = DateTime::UnixEpoch().ToGeneral();
};

// The game's clock, which is the device's, and the stored times of free packs and of the trophy boost. The
// earliest date-time, DateTime(), stands for "never".
class TimeManager : public GenericManager<TimeManager> {
 public:
  static constexpr const char* TESSEL_SAVE_FILE_NAME = "TesselMetaTimeManagerDataObject";

  // The new end.
  static inline Event<DateTime> OnTrophyBoostTimeUpdated;

  // In UTC.
  static DateTime TimeNow();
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
  void Save() const;

  Shared<TimeManagerDataObject> _timeManagerData;
};

}  // namespace Pelorix
