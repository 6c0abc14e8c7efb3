#include "gamedata/time/time_manager.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/platform/clock.h"
#include "framework/savegame/save_game_manager.h"

namespace Pelorix {

REGISTER_TYPE(TimeManager);

void TimeManagerDataObject::Describe(Type<TimeManagerDataObject>& type) {
  type.Field("freePackClaimTimes", &TimeManagerDataObject::freePackClaimTimes)
      .Field("TrophyBoostEndTime", &TimeManagerDataObject::TrophyBoostEndTime);
}

Routine TimeManager::InitializeManager() {
  co_await UntilInitialized<SaveGameManager>();
  _timeManagerData =
      SaveGameManager::Instance()->InitializeSaveFile<TimeManagerDataObject>(TESSEL_SAVE_FILE_NAME);
  BringBackClaimsFromTheFuture();
  EndInitialization();
}

// A claim made with the clock ahead would keep its pack from ever being free again once the clock is put
// right. It counts as made now, so that the pack waits its whole time once more and no longer.
void TimeManager::BringBackClaimsFromTheFuture() {
  const DateTime now = TimeNow();
  bool changed = false;
  for (auto& [iapId, claimTime] : _timeManagerData->freePackClaimTimes) {
    if (StringToDateTime(claimTime) <= now) continue;
    claimTime = DateTimeToString(now);
    changed = true;
  }
  if (changed) Save();
}

DateTime TimeManager::TimeNow() { return Clock::UtcNow(); }

std::string TimeManager::DateTimeToString(DateTime dateTime) { return dateTime.ToUtc().ToIso(); }

DateTime TimeManager::StringToDateTime(const std::string& timeString) {
  const auto time = DateTime::Parse(timeString);
  return time ? time->ToUtc() : DateTime();
}

void TimeManager::UpdateFreePackClaimTime(IAPIds iapId, DateTime time) {
  if (!_timeManagerData) return;
  _timeManagerData->freePackClaimTimes[iapId] = DateTimeToString(time);
  Save();
}

DateTime TimeManager::GetPreviousFreePackClaimTime(IAPIds iapId) const {
  if (!_timeManagerData) return {};
  return StringToDateTime(_timeManagerData->freePackClaimTimes.ValueOr(iapId, ""));
}

void TimeManager::UpdateTrophyBoostEndTime(DateTime time) {
  if (!_timeManagerData) return;
  _timeManagerData->TrophyBoostEndTime = DateTimeToString(time);
  Save();
  OnTrophyBoostTimeUpdated.Raise(time);
}

DateTime TimeManager::GetTrophyBoostEndTime() const {
  return _timeManagerData ? StringToDateTime(_timeManagerData->TrophyBoostEndTime) : DateTime();
}

double TimeManager::GetTrophyBoostTimeLeft() const {
  return std::max(0.0, (GetTrophyBoostEndTime() - TimeNow()).TotalSeconds());
}

void TimeManager::Save() const { SaveGameManager::Instance()->SaveGame(TESSEL_SAVE_FILE_NAME); }

}  // namespace Pelorix
