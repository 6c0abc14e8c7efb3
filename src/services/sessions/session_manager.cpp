/*
 * Keeps the saved record of sessions, play time and versions. At startup it loads and mends the
 * record, fills in the install data if the record is new, reports the session before, begins this
 * one, and then stores the play time at intervals. That order matters, because beginning a session
 * overwrites the figures from which the last one is reported. Analytics and the static events
 * carry the results outward.
 */
#include "services/sessions/session_manager.h"

#include <cmath>
#include <set>

#include "engine/engine.h"
#include "engine/platform/clock.h"
#include "framework/runtimedata/runtime_data_holder.h"
#include "framework/savegame/save_game_manager.h"
#include "framework/savegame/saved_figures.h"
#include "services/analytics/analytics_manager.h"

namespace Pelorix {
namespace {

// The next launch reports a session's length from the last stored total, so this is also about how
// coarse that length is.
constexpr float kSaveIntervalSeconds = 5;
constexpr size_t kComparedVersionParts = 3;
// A century either way. A day is counted from the install by the device's clock, and such clocks stay within
// a few decades of now (none goes back before 1970), so no session begins farther off than this.
constexpr int kFarthestRetainedDay = 36'525;

const std::string& BundleCode() { return RuntimeDataHolder::Instance()->RuntimeData->BundleCode; }

void Report(const std::string& event, const AnalyticsValues& values) {
  AnalyticsManager::Instance()->LogEvent(event, values);
}

std::vector<int> VersionNumbers(const std::string& version) {
  std::vector<int> numbers;
  for (const std::string& part : Split(version, '.')) numbers.push_back(SessionManager::TryToParse(part));
  numbers.resize(kComparedVersionParts);
  return numbers;
}

// A session adds its day once, so the game writes each day once and none beyond the clocks' reach; the first
// of a day stays, so the order stays as written.
void MendDaysRetained(std::vector<int>& days) {
  // Captured by reference, since the algorithm may copy the lambda and the copies must share one
  // set. The range is tested before the insert, so {0, 1, 1, 99999, 3} becomes {0, 1, 3}.
  std::set<int> kept;
  std::erase_if(days, [&](int day) {
    return day < -kFarthestRetainedDay || day > kFarthestRetainedDay || !kept.insert(day).second;
  });
}

}  // namespace

REGISTER_TYPE(SessionManager);

void SessionDataObject::Describe(Type<SessionDataObject>& type) {
  using Self = SessionDataObject;
  type.Field("InstallDateUTC", &Self::InstallDateUTC)
      .Field("TotalSessions", &Self::TotalSessions)
      .Field("TotalPlayTime", &Self::TotalPlayTime)
      .Field("TotalPlayTimeLastSessionStart", &Self::TotalPlayTimeLastSessionStart)
      .Field("DaysRetained", &Self::DaysRetained)
      .Field("InstallVersion", &Self::InstallVersion)
      .Field("InstallVersionBundleCode", &Self::InstallVersionBundleCode)
      .Field("CurrentVersion", &Self::CurrentVersion)
      .Field("CurrentVersionBundleCode", &Self::CurrentVersionBundleCode);
}

// RecordInstall sets both pairs alike and NoticeUpdate changes the current pair alone. Going back
// to the installed version and bundle code therefore makes this true again.
bool SessionDataObject::IsNewUser() const {
  return CurrentVersion == InstallVersion && CurrentVersionBundleCode == InstallVersionBundleCode;
}

bool SessionDataObject::AddDayRetained(int day) {
  if (std::ranges::count(DaysRetained, day) > 0) return false;
  DaysRetained.push_back(day);
  return true;
}

Routine SessionManager::InitializeManager() {
  // The record comes from the save manager and the reports go to the analytics manager, so both
  // must be ready before anything below runs.
  co_await UntilInitialized<SaveGameManager, AnalyticsManager>();
  _sessionDataObject =
      SaveGameManager::Instance()->InitializeSaveFile<SessionDataObject>(TESSEL_SAVE_FILE_NAME);
  // A NaN or an infinity would otherwise live on: BeginSession copies the total to the session's
  // start, and LivePlayTime adds to that for the next save.
  for (float* seconds :
       {&_sessionDataObject->TotalPlayTime, &_sessionDataObject->TotalPlayTimeLastSessionStart}) {
    if (!std::isfinite(*seconds)) *seconds = 0;
  }
  // Must come before BeginSession, which searches this list and takes its size as the sign of a
  // first open.
  MendDaysRetained(_sessionDataObject->DaysRetained);
  SessionDataObject& data = *_sessionDataObject;
  MendTexts({&data.InstallDateUTC, &data.InstallVersion, &data.InstallVersionBundleCode, &data.CurrentVersion,
             &data.CurrentVersionBundleCode});
  // A fresh record holds -1. RecordInstall turns that into 0, so the first launch skips the report
  // below, and BeginSession then makes it session 1.
  if (_sessionDataObject->TotalSessions == -1) RecordInstall();
  if (_sessionDataObject->TotalSessions > 0) ReportLastSession();
  BeginSession();
  Listen(Application::OnQuit, [this] { _constantUpdate = false; });
  // Started after BeginSession, because the loop overwrites TotalPlayTime with a sum based on this
  // session's starting total.
  Start(KeepPlayTime());
  EndInitialization();
}

void SessionManager::RecordInstall() {
  SessionDataObject& data = *_sessionDataObject;
  data.TotalSessions = 0;
  data.InstallDateUTC = Clock::UtcNow().ToIso();
  // Both versions start out equal, so NoticeUpdate finds no update on the first launch.
  data.CurrentVersion = data.InstallVersion = Application::Version();
  data.CurrentVersionBundleCode = data.InstallVersionBundleCode = BundleCode();
}

// Reads what the last launch left in the save: a start of 100 and a total of 160 give a length of
// 60. After BeginSession the two would be equal and the length 0.
void SessionManager::ReportLastSession() const {
  const SessionDataObject& data = *_sessionDataObject;
  Report("SessionEnd", {{"SessionNumber", data.TotalSessions},
                        {"SessionLength", data.TotalPlayTime - data.TotalPlayTimeLastSessionStart},
                        {"TotalPlayTime", data.TotalPlayTime}});
}

void SessionManager::BeginSession() {
  SessionDataObject& data = *_sessionDataObject;
  // The addition is done in double, so a count at the top of the int range does not overflow in
  // the sum.
  data.TotalSessions = TruncateToInt(data.TotalSessions + 1.0);
  data.TotalPlayTimeLastSessionStart = data.TotalPlayTime;

  // A second launch on the same day adds nothing, so it brings neither FirstOpen nor
  // OnPlayerRetained.
  if (const int day = DaysSinceInstall(); data.AddDayRetained(day)) {
    if (data.DaysRetained.size() == 1) {
      Report("FirstOpen", {{"Version", data.InstallVersion}, {"UASource", "Unknown"}});
    } else {
      OnPlayerRetained.Raise(day);
    }
  }
  // Comes after the count and the day are stored, since its report uses both. The day was either
  // added just now or found in the list, so back() has an element to return.
  NoticeUpdate();
  Report("SessionStart", {{"SessionNumber", data.TotalSessions}});
  OnSessionStarted.Raise(data.TotalSessions);
}

// An install date that does not parse is replaced with the present time, and the count starts
// again from 0.
int SessionManager::DaysSinceInstall() {
  if (const auto installed = DateTime::Parse(_sessionDataObject->InstallDateUTC)) {
    return (Clock::UtcNow() - installed->ToUtc()).Days();
  }
  _sessionDataObject->InstallDateUTC = Clock::UtcNow().ToIso();
  return 0;
}

void SessionManager::NoticeUpdate() {
  SessionDataObject& data = *_sessionDataObject;
  _currentVersion = Application::Version();
  // The version alone decides. On this path CurrentVersion() is already set, while OldVersion()
  // stays empty and GameUpdated() false.
  if (_currentVersion == data.CurrentVersion) return;

  _oldVersion = std::exchange(data.CurrentVersion, _currentVersion);
  const std::string oldBundleCode = std::exchange(data.CurrentVersionBundleCode, BundleCode());
  _gameUpdated = true;
  OnGameUpdated.Raise(_currentVersion, _oldVersion);
  Report(EnumName(AnalyticsEvents::GameUpdated), {{"OldVersion", _oldVersion},
                                                  {"OldVersionBundle", oldBundleCode},
                                                  {"NewVersion", _currentVersion},
                                                  {"NewVersionBundle", data.CurrentVersionBundleCode},
                                                  {"SessionNumber", data.TotalSessions},
                                                  {"DayRetained", data.DaysRetained.back()}});
}

// Works from the session's starting total instead of adding to the running one, so repeated calls
// do not count the same seconds twice: a start of 100 and 30 real seconds give 130.
float SessionManager::LivePlayTime() const {
  return _sessionDataObject->TotalPlayTimeLastSessionStart + static_cast<float>(Clock::RealSeconds());
}

// Saves before it first waits, so the new session's count and day are handed to the save manager
// without the delay. The flag is read again after a wait, not during it.
Routine SessionManager::KeepPlayTime() {
  while (_constantUpdate) {
    _sessionDataObject->TotalPlayTime = LivePlayTime();
    SaveGameManager::Instance()->SaveGame(TESSEL_SAVE_FILE_NAME);
    co_await RealSeconds(kSaveIntervalSeconds);
  }
}

// Uses the stored total, which KeepPlayTime refreshes, so the answer moves in steps of about five
// seconds. It is 0 until the record is loaded.
int SessionManager::GetSessionLength() const {
  if (!_sessionDataObject) return 0;
  return RoundToInt(_sessionDataObject->TotalPlayTime - _sessionDataObject->TotalPlayTimeLastSessionStart);
}

// Current to the moment, unlike GetSessionLength, but it needs the record to be loaded.
int SessionManager::GetTotalInGameTimeInSeconds() const { return RoundToInt(LivePlayTime()); }

bool SessionManager::HasRetained(int day) const {
  return std::ranges::count(_sessionDataObject->DaysRetained, day) > 0;
}

// Days 0, 1 and 3 with "," give "0,1,3"; an empty list gives an empty string.
std::string SessionManager::ToAnalyticsEventRetentionString(const std::string& itemDelim) const {
  return fmt::format("{}", fmt::join(_sessionDataObject->DaysRetained, itemDelim));
}

int SessionManager::VersionCompare(const std::string& a, const std::string& b) {
  const auto order = VersionNumbers(a) <=> VersionNumbers(b);
  return order > 0 ? 1 : (order < 0 ? -1 : 0);
}

// Text that yields no integer counts as 0, and so does a number too large for int, such as
// "5000000000".
int SessionManager::TryToParse(const std::string& versionNumber) {
  const int64_t number = ParseInteger(Trim(versionNumber)).value_or(0);
  return std::in_range<int>(number) ? static_cast<int>(number) : 0;
}

}  // namespace Pelorix
