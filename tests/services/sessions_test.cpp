/*
 * Checks what is reported and saved about sessions over several launches, and how the game copes
 * with damaged saves and a damaged app-instance id. The tests put their files in place before
 * Playtest::Launch, let the game run for a while, and then read journals, saves and the log. The
 * last test follows single events into the studio and Firebase journals to see which values each
 * one keeps.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>

#include "engine/platform/clock.h"
#include "engine/platform/files.h"
#include "framework/bootstrap/game_bootstrapper.h"
#include "framework/privacy/privacy_manager.h"
#include "services/analytics/analytics_back_ends.h"
#include "services/analytics/analytics_manager.h"
#include "services/sessions/session_manager.h"
#include "support/journals.h"
#include "support/saves.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

Playtest::Options QuietInstall() {
  Playtest::Options options = NewInstall();
  options.scene = "Tutorial";
  return options;
}

TEST(Sessions, AreReportedAcrossLaunchesAndAnUpdate) {
  auto options = QuietInstall();
  options.version = "1.0";
  InOwnProcess([&] {
    Playtest::Launch(options);
    Playtest::Wait(12);
  });

  options.version = "1.1";
  options.utc = "2030-05-03T11:00:00Z";
  // At this offset 11:00Z on 3 May is midnight, and the first launch, at 09:00Z on 1 May, falls on
  // 30 April. The local dates are three days apart, but the day expected below is 2, as counted in
  // UTC.
  Clock::SetUtcOffset(TimeSpan::FromHours(-11));
  Playtest::Launch(options);
  EXPECT_EQ(SessionManager::Instance()->ToAnalyticsEventRetentionString(";"), "0;2");
  EXPECT_FALSE(SessionManager::Instance()->IsNewUser());
  // The length of the first session is fixed only in its leading 1, since the text stops in the
  // middle of the number.
  EXPECT_THAT(
      EventsNamed(StudioBackEnd::kJournal, {"FirstOpen", "SessionStart", "SessionEnd", "GameUpdated"}),
      ElementsAre(R"(FirstOpen {"Version":"1.0","UASource":"Unknown"})",
                  R"(SessionStart {"SessionNumber":1})",
                  StartsWith(R"(SessionEnd {"SessionNumber":1,"SessionLength":1)"),
                  R"(GameUpdated {"OldVersion":"1.0","OldVersionBundle":"1","NewVersion":"1.1",)"
                  R"("NewVersionBundle":"1","SessionNumber":2,"DayRetained":2})",
                  R"(SessionStart {"SessionNumber":2})"));
}

TEST(Sessions, StartWithoutAnInstallDateOrAnInstanceId) {
  const auto options = QuietInstall();
  WriteSave(options, SessionManager::TESSEL_SAVE_FILE_NAME,
            R"({"InstallDateUTC":"long ago","TotalSessions":7,"InstallVersion":"0.9"})");
  // A directory under the name of the id file can be neither read nor written as a file, so the id
  // falls back to "anon".
  std::filesystem::create_directory(options.dataDirectory + "/app-instance-id");
  Playtest::Launch(options);

  // The saved count of 7 goes on to 8 although "long ago" is no date. Only the date is replaced,
  // by the time of this launch, which makes this day 0; the version 0.9 stays.
  EXPECT_EQ(SessionManager::Instance()->GetSessionCount(), 8);
  EXPECT_TRUE(SessionManager::Instance()->HasRetained(0));
  EXPECT_EQ(PrivacyManager::Instance()->PseudoAnonymousAnalyticsId(), "anon");
  Playtest::Wait(1);
  EXPECT_THAT(
      ReadSave(options, SessionManager::TESSEL_SAVE_FILE_NAME),
      AllOf(HasSubstr(R"("InstallDateUTC":"2030-05-01T09:00:00.)"), HasSubstr(R"("InstallVersion":"0.9")")));
  EXPECT_TRUE(Log::Contains("no app-instance id"));
  GameBootstrapper::OnScreenChanged.Raise("Somewhere");
  EXPECT_THAT(EventsNamed(FirebaseBackEnd::kJournal, {"screen_view"}),
              testing::Contains(HasSubstr(R"("screen_name":"Somewhere")")));
}

TEST(Sessions, AnInstanceIdFileFarTooLargeIsMadeAnewUnread) {
  const auto options = QuietInstall();
  const std::string path = options.dataDirectory + "/app-instance-id";
  // truncate does not create a file, so an empty one has to be there first.
  Files::Write(path, "");
  // Holes, which cost no disk.
  ASSERT_EQ(truncate(path.c_str(), off_t{2} << 30), 0);
  InOwnProcess([&] {
    // SIGALRM ends this process if the launch takes longer than 60 seconds.
    alarm(60);
    Playtest::Launch(options);
    Playtest::Wait(1);
    EXPECT_FALSE(Log::Contains("no app-instance id"));
    EXPECT_FALSE(Log::Contains("Nothing is saved"));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives the peak in KiB, so the bound is 1 GiB, half the size of the file: reading it
    // whole into memory would go past that.
    EXPECT_LT(usage.ru_maxrss, 1 << 20) << "KiB";
  });
  EXPECT_EQ(Files::Size(path), 32u);
}

TEST(Sessions, APlayTimeThatIsNoNumberStartsAgainFromNothing) {
  const auto options = QuietInstall();
  // A sum that takes in NaN stays NaN, so without a new start from 0.0 the total would never
  // recover.
  WriteSave(options, SessionManager::TESSEL_SAVE_FILE_NAME,
            R"({"TotalSessions":3,"TotalPlayTime":"NaN","TotalPlayTimeLastSessionStart":"-Infinity"})");
  Playtest::Launch(options);
  Playtest::Wait(6);
  // Session 3 is the one in the save; its end is reported by the launch that follows it.
  EXPECT_THAT(EventsNamed(StudioBackEnd::kJournal, {"SessionEnd"}),
              ElementsAre(R"(SessionEnd {"SessionNumber":3,"SessionLength":0.0,"TotalPlayTime":0.0})"));
  EXPECT_THAT(ReadSave(options, SessionManager::TESSEL_SAVE_FILE_NAME),
              AllOf(HasSubstr(R"("TotalPlayTimeLastSessionStart":0.0)"), testing::Not(HasSubstr("NaN"))));
}

TEST(Analytics, EachServiceGetsWhatItCanCarry) {
  Playtest::Launch(QuietInstall());
  // Firebase's journal keeps only the number. The flag and the enum value reach the studio alone,
  // the latter as its name.
  const AnalyticsValues values = {{"Flag", true}, {"Kind", AnalyticsEvents::GameUpdated}, {"Size", 1.5f}};
  AnalyticsManager::Instance()->LogEvent("Both", values);
  // The list of services confines the event to those named; without one, as above, both journals
  // get it.
  AnalyticsManager::Instance()->LogEvent("One", {}, std::vector<std::string>{"Firebase"});

  EXPECT_THAT(EventsNamed(StudioBackEnd::kJournal, {"Both", "One"}),
              ElementsAre(R"(Both {"Flag":true,"Kind":"GameUpdated","Size":1.5})"));
  EXPECT_THAT(EventsNamed(FirebaseBackEnd::kJournal, {"Both", "One"}),
              ElementsAre(R"(Both {"Size":1.5})", "One {}"));
}

}  // namespace
}  // namespace Pelorix
