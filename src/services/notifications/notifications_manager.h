/*
 * Gives the game one place for notification settings, events and the platform's handler. A caller
 * hands a handler in through SetHandler and gets it back from Handler(); the manager stores it and
 * makes no calls on it. The events are static, so listeners can attach without an instance.
 */
#pragma once

#include <vector>

#include "engine/core/date_time.h"
#include "framework/bootstrap/generic_manager.h"
#include "framework/notifications/notification_sender.h"
#include "services/notifications/notification_channel.h"
#include "services/notifications/notification_handler.h"

namespace Pelorix {

struct NotificationsDataObject {};

// The settings and events that a platform's notification handler would work with. No platform has one, so
// this schedules nothing, raises nothing and never registers its record.
class NotificationsManager : public GenericManager<NotificationsManager> {
 public:
  static constexpr const char* TESSEL_SAVE_FILE_NAME = "TesselNotificationsDataObject";
  static constexpr const char* DEFAULT_NOTIFICATION_SMALL_ICON = "notification_icon_small";
  static constexpr const char* DEFAULT_NOTIFICATION_LARGE_ICON = "notification_icon_large";
  static constexpr Color DEFAULT_NOTIFICATION_COLOR = Color::Hex(0x17C600);
  // Five seconds, given as a count of ticks because that is what the initializer takes.
  static constexpr TimeSpan NotificationMinimumTimeThreshold{5 * TimeSpan::kTicksPerSecond};

  static inline Event<> OnInitializeCompleted;
  static inline Event<Shared<INotification>> OnLocalNotificationScheduled;
  static inline Event<ScheduledNotification> OnLocalNotificationSent;
  static inline Event<ScheduledNotification> OnLocalNotificationExpired;
  static inline Event<Shared<INotification>> OnGameLaunchedFromLocalNotification;
  static inline bool NotificationsInitialized = false;

  static void Describe(Type<NotificationsManager>& type);

  bool NotificationsEnabled() const { return _notificationsEnabled; }
  Shared<NotificationHandler> Handler() const { return _notificationHandler; }
  // Takes the handler by value and moves it in, so the manager keeps its own share; a later call
  // replaces the earlier handler.
  void SetHandler(Shared<NotificationHandler> handler) { _notificationHandler = std::move(handler); }

  int MaxNotificationsPerDay = 2;
  bool SetBadgeAutomatically = true;

 private:
  // Has no setter and is left out of Describe, so NotificationsEnabled() answers false.
  bool _notificationsEnabled = false;
  Shared<NotificationHandler> _notificationHandler;
};

}  // namespace Pelorix
