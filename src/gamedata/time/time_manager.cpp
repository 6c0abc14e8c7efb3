#include "gamedata/time/time_manager.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "framework/savegame/save_game_manager.h"
#include "framework/savegame/saved_figures.h"
#include "gamedata/time/game_clock.h"

namespace Pelorix {

REGISTER_TYPE(TimeManager);

namespace {

// So that a restart finds the game's clock where it was, give or take this.
constexpr double kClockSaveIntervalSeconds = 5;

std::optional<DateTime> ReadStamp(const std::string& text) {
  const auto time = DateTime::Parse(text);
  return time ? std::optional(time->ToUtc()) : std::nullopt;
}

}  // namespace

void ClockSetBackRecord::Describe(Type<ClockSetBackRecord>& type) {
  type.Field("Device", &ClockSetBackRecord::Device).Field("Clock", &ClockSetBackRecord::Clock);
}

void TimeManagerDataObject::Describe(Type<TimeManagerDataObject>& type) {
  type.Field("freePackClaimTimes", &TimeManagerDataObject::freePackClaimTimes)
      .Field("TrophyBoostEndTime", &TimeManagerDataObject::TrophyBoostEndTime)
      .Field("ClockTime", &TimeManagerDataObject::ClockTime)
      .Field("ClockDeviceTime", &TimeManagerDataObject::ClockDeviceTime)
      .Field("ClockSetBacks", &TimeManagerDataObject::ClockSetBacks)
      .Field("ClockBoot", &TimeManagerDataObject::ClockBoot)
      .Field("ClockSinceBootTicks", &TimeManagerDataObject::ClockSinceBootTicks);
}

Routine TimeManager::InitializeManager() {
  co_await UntilInitialized<SaveGameManager>();
  _timeManagerData =
      SaveGameManager::Instance()->InitializeSaveFile<TimeManagerDataObject>(TESSEL_SAVE_FILE_NAME);
  TimeManagerDataObject& data = *_timeManagerData;
  MendTexts({&data.TrophyBoostEndTime, &data.ClockTime, &data.ClockDeviceTime, &data.ClockBoot});
  for (auto& [pack, time] : data.freePackClaimTimes) MendText(time);
  TakeUpTheClock();
  BringBackClaimsFromTheFuture();
  Listen(Application::OnPause, [this](bool paused) {
    if (paused) Save();
  });
  Start(KeepTheClock());
  EndInitialization();
}

// A save from before the game kept its own clock, or one whose clock cannot be read or is damaged, begins it
// with the device's; each wait then mends what lies in its future.
void TimeManager::TakeUpTheClock() {
  const TimeManagerDataObject& data = *_timeManagerData;
  const auto time = ReadStamp(data.ClockTime);
  const auto device = ReadStamp(data.ClockDeviceTime);
  if (!time || !device) return Save();
  GameClock::State saved{
      .time = *time,
      .device = *device,
      .boot = data.ClockBoot,
      .sinceBoot = {data.ClockSinceBootTicks},
  };
  for (const ClockSetBackRecord& record : data.ClockSetBacks) {
    const auto backDevice = ReadStamp(record.Device);
    const auto backClock = ReadStamp(record.Clock);
    if (backDevice && backClock) saved.setBacks.push_back({*backDevice, *backClock});
  }
  GameClock::KeepTheFirstAndTheLatest(saved.setBacks);
  if (!GameClock::IsSound(saved)) {
    Log::Error("The saved clock makes no sense and begins again with the device's");
    return Save();
  }
  GameClock::Resume(std::move(saved));
  Save();
}

Routine TimeManager::KeepTheClock() {
  while (true) {
    co_await RealSeconds(kClockSaveIntervalSeconds);
    Save();
  }
}

// A claim that lies ahead of the game's clock counts as made now, so that the pack waits its whole time once
// more and no longer.
void TimeManager::BringBackClaimsFromTheFuture() {
  bool changed = false;
  for (auto& [iapId, claimTime] : _timeManagerData->freePackClaimTimes)
    changed = BeginAgainIfAhead(claimTime) || changed;
  if (changed) Save();
}

DateTime TimeManager::TimeNow() { return GameClock::Now(); }

Wait TimeManager::UntilTime(DateTime time) {
  return Until([time, started = false]() mutable {
    // Not at once, but once a frame from the next.
    return std::exchange(started, true) && TimeNow() >= time;
  });
}

TimeSpan TimeManager::TimeLeftUntil(DateTime end) {
  const int64_t ticks = (end - TimeNow()).ticks;
  if (ticks <= 0) return {};
  return {(ticks + TimeSpan::kTicksPerSecond - 1) / TimeSpan::kTicksPerSecond * TimeSpan::kTicksPerSecond};
}

Routine TimeManager::CountDownTo(DateTime end, std::function<void(TimeSpan left)> show) {
  for (TimeSpan left = TimeLeftUntil(end); left > TimeSpan(); left = TimeLeftUntil(end)) {
    show(left);
    // Until a second of it has gone, or the rest of it, by the clock: a suspension ends the wait at once.
    co_await UntilTime(end - left + TimeSpan::FromSeconds(1));
  }
}

bool TimeManager::BeginAgainIfAhead(DateTime time, const std::function<void()>& beginAgain) {
  if (time <= TimeNow()) return false;
  beginAgain();
  return true;
}

bool TimeManager::BeginAgainIfAhead(DateTime& time) {
  return BeginAgainIfAhead(time, [&time] { time = TimeNow(); });
}

bool TimeManager::BeginAgainIfAhead(std::string& stamp) {
  return BeginAgainIfAhead(StringToDateTime(stamp), [&stamp] { stamp = DateTimeToString(TimeNow()); });
}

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

// The game's clock goes with every save of the record.
void TimeManager::Save() const {
  const GameClock::State clock = GameClock::Current();
  TimeManagerDataObject& data = *_timeManagerData;
  data.ClockTime = DateTimeToString(clock.time);
  data.ClockDeviceTime = DateTimeToString(clock.device);
  data.ClockSetBacks.clear();
  for (const GameClock::SetBack& back : clock.setBacks)
    data.ClockSetBacks.push_back({DateTimeToString(back.device), DateTimeToString(back.clock)});
  data.ClockBoot = clock.boot;
  data.ClockSinceBootTicks = clock.sinceBoot.ticks;
  SaveGameManager::Instance()->SaveGame(TESSEL_SAVE_FILE_NAME);
}

}  // namespace Pelorix
