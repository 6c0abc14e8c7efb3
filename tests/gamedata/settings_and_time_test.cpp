/*
 * Checks settings and time stamps in a started game, both through the managers and in the records
 * they save. The tests move the playtest clock themselves, so spans and dates come out exact. The
 * saved text is compared only up to the first value that varies from run to run. The last test
 * needs no game and looks at how times are printed.
 */
#include "engine/platform/clock.h"
#include "framework/scenes/scene_loader.h"
#include "gamedata/running_game.h"
#include "gamedata/settings/game_settings_manager.h"
#include "gamedata/time/time_manager.h"

namespace Pelorix {
namespace {

using GameSettings = RunningGame;
using TimeStamps = RunningGame;

TEST_F(GameSettings, AreSavedOnceASwitchIsSet) {
  GameSettingsManager& settings = *GameSettingsManager::Instance();
  EXPECT_EQ(settings.GetUnitsText(1.5f), "1.50 kg");
  settings.SetUnitsKilogram(false);
  // 1.5 kg is about 3.307 pounds, rounded to two decimals.
  EXPECT_EQ(settings.GetUnitsText(1.5f), "3.31 lbs");
  EXPECT_THAT(ReadSave(_options, GameSettingsManager::TESSEL_SAVE_FILE_NAME),
              testing::StartsWith(R"({"Initialized":true,"HapticsEnabled":true,"SFXEnabled":true,)"
                                  R"("MusicEnabled":true,"UnitsKilogram":false,"AverageFps":)"));
}

TEST_F(GameSettings, TheFrameRateRecoversRightAfterASuspension) {
  SceneLoader::Instance()->SetState(SceneLoadingState::Done);
  // If this gap of 600 seconds entered the average, the 1.1 seconds of frames after it could not
  // bring the figure back near the normal rate.
  Playtest::Skip(600);
  Playtest::Wait(1.1);
  EXPECT_NEAR(GameSettingsManager::Instance()->GetAverageFps(), Playtest::kFramesPerSecond, 2);
}

TEST_F(TimeStamps, AreStoredInUtc) {
  TimeManager& time = *TimeManager::Instance();
  Clock::SetUtcOffset(TimeSpan::FromHours(2));
  // A time of unspecified kind is taken as local: noon at an offset of two hours is stored as
  // 10:00 UTC.
  const DateTime localNoon({2030, 5, 1, 12}, DateTimeKind::Unspecified);
  time.UpdateFreePackClaimTime(IAPIds::shardpack2, localNoon);
  EXPECT_THAT(
      ReadSave(_options, TimeManager::TESSEL_SAVE_FILE_NAME),
      testing::StartsWith(R"({"freePackClaimTimes":{"shardpack2":"2030-05-01T10:00:00.0000000Z"},)"
                          R"("TrophyBoostEndTime":"01/01/1970 00:00:00","ClockTime":"2030-05-01T09:00:)"));
  EXPECT_EQ(time.GetPreviousFreePackClaimTime(IAPIds::shardpack2), localNoon.ToUtc());
  // A pack that was never claimed answers with the default date.
  EXPECT_EQ(time.GetPreviousFreePackClaimTime(IAPIds::shardpack1), DateTime());

  EXPECT_FALSE(time.IsTrophyBoostActive());
  time.UpdateTrophyBoostEndTime(Clock::LocalNow() + TimeSpan::FromSeconds(90));
  // No frame runs between setting the end and asking, so the full 90 seconds remain. Skipping 91
  // then passes the end by one.
  EXPECT_DOUBLE_EQ(time.GetTrophyBoostTimeLeft(), 90);
  Playtest::Skip(91);
  EXPECT_FALSE(time.IsTrophyBoostActive());
}

// A failed expectation on a time says what the time was, not its bytes.
TEST(TimesInMessages, ReadAsSpansAndDates) {
  // Fractions have seven digits, and days appear only when there are some. In the third case 184.5
  // seconds carry over into 3 minutes and 4.5 seconds. The last is the smallest value, which has
  // no positive counterpart in 64 bits, so its sign cannot simply be flipped for printing.
  const struct {
    TimeSpan span;
    const char* shown;
  } spans[] = {
      {TimeSpan(), "00:00:00.0000000"},
      {TimeSpan::FromSeconds(62.0332693), "00:01:02.0332693"},
      {-(TimeSpan::FromDays(1) + TimeSpan::FromHours(2) + TimeSpan::FromSeconds(184.5)),
       "-1.02:03:04.5000000"},
      {TimeSpan{INT64_MIN}, "-10675199.02:48:05.4775808"},
  };
  for (const auto& [span, shown] : spans) EXPECT_EQ(testing::PrintToString(span), shown);
  EXPECT_EQ(testing::PrintToString(DateTime({2027, 1, 10, 10, 40}, DateTimeKind::Utc)),
            "2027-01-10T10:40:00.0000000Z");
}

}  // namespace

}  // namespace Pelorix
