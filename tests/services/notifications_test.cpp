/*
 * Checks the small types behind notifications without launching the game: a handler that reports
 * its completion, a scheduled notification that refuses null, and a channel built with and without
 * its optional arguments.
 */
#include "services/notifications/notifications_manager.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

using Channel = NotificationChannel;

TEST(Notifications, AHandlerCompletesOnceAndANotificationMustBeGiven) {
  NotificationHandler handler(nullptr);
  int completions = 0;
  handler.InitializationComplete.SubscribeForever([&] { ++completions; });
  handler.InitializeCompleted();
  // The second call must neither raise the signal again nor undo Initialized.
  handler.InitializeCompleted();
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(handler.Initialized());

  EXPECT_THAT([] { ScheduledNotification(Shared<INotification>()); },
              testing::ThrowsMessage<EngineError>("Notification is null: notification"));
  EXPECT_TRUE(ScheduledNotification(MakeShared<NotificationAndroid>()).Notification);
}

TEST(Notifications, AChannelTakesItsStyleBeforeItsSwitches) {
  const Channel plain("quests", "Quests", "New quests");
  EXPECT_TRUE(plain.BadgesEnabled && plain.VibrationEnabled && !plain.LightsEnabled && !plain.HighPriority);
  EXPECT_EQ(plain.Style, Channel::NotificationStyle::Popup);
  EXPECT_EQ(plain.VisibilityMode, Channel::Visibility::Public);

  // Every switch gets the opposite of the default checked above, and style, visibility and
  // vibration pattern are given too. An argument that the constructor dropped would therefore
  // leave a default behind and fail one of the checks.
  const Channel quiet("chests", "Chests", "A chest is open", Channel::NotificationStyle::NoSound, false, true,
                      false, true, Channel::Visibility::Secret, std::vector<int64_t>{100, 50});
  EXPECT_EQ(quiet.Style, Channel::NotificationStyle::NoSound);
  EXPECT_TRUE(!quiet.BadgesEnabled && quiet.LightsEnabled && !quiet.VibrationEnabled && quiet.HighPriority);
  EXPECT_EQ(quiet.VisibilityMode, Channel::Visibility::Secret);
  EXPECT_EQ(quiet.VibrationPattern, (std::vector<int64_t>{100, 50}));
}

}  // namespace
}  // namespace Pelorix
