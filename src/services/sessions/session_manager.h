#pragma once

#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "framework/bootstrap/generic_manager.h"

namespace Pelorix {

NAMED_ENUM(AnalyticsEvents, None, GameUpdated);

struct SessionDataObject {
  static void Describe(Type<SessionDataObject>& type);

  // True until the game is first updated.
  bool IsNewUser() const;
  // False when the day is already there.
  bool AddDayRetained(int day);

  std::string InstallDateUTC;
  int TotalSessions = -1;
  // Seconds.
  float TotalPlayTime = 0;
  float TotalPlayTimeLastSessionStart = 0;
  // The days on which a session began, counted in steps of 24 hours from the install.
  std::vector<int> DaysRetained;
  std::string InstallVersion;
  std::string InstallVersionBundleCode;
  std::string CurrentVersion;
  std::string CurrentVersionBundleCode;
};

// Counts sessions (one for each launch), play time and the days on which the player came back, and notices an
// update. A session's end is reported at the next launch.
class SessionManager : public GenericManager<SessionManager> {
 public:
  static constexpr const char* TESSEL_SAVE_FILE_NAME = "TesselSessionDataObject";

  // The new version and the old one.
  static inline Event<std::string, std::string> OnGameUpdated;
  static inline Event<int> OnPlayerRetained;
  static inline Event<int> OnSessionStarted;

  // 1, 0 or -1, by the first three numbers of each.
  static int VersionCompare(const std::string& a, const std::string& b);
  static int TryToParse(const std::string& versionNumber);

  int GetSessionCount() const { return _sessionDataObject ? _sessionDataObject->TotalSessions : 0; }
  int GetSessionLength() const;
  int GetTotalInGameTimeInSeconds() const;
  bool HasRetained(int day) const;
  bool IsNewUser() const { return _sessionDataObject->IsNewUser(); }
  std::string ToAnalyticsEventRetentionString(const std::string& itemDelim) const;

  // These describe this launch only.
  bool GameUpdated() const { return _gameUpdated; }
  const std::string& OldVersion() const { return _oldVersion; }
  const std::string& CurrentVersion() const { return _currentVersion; }

 private:
  Routine InitializeManager() override;
  void RecordInstall();
  void ReportLastSession() const;
  void BeginSession();
  int DaysSinceInstall();
  void NoticeUpdate();
  float LivePlayTime() const;
  Routine KeepPlayTime();

  Shared<SessionDataObject> _sessionDataObject;
  bool _constantUpdate = true;
  bool _gameUpdated = false;
  std::string _oldVersion;
  std::string _currentVersion;
};

}  // namespace Pelorix
