/*
 * Sets out what a platform has to implement for local notifications, with a handler that does
 * nothing for platforms without them. Completion is a step of its own: InitializeCompleted, not
 * Initialize, raises InitializationComplete. Requests to the do-nothing handler have no effect,
 * and its notifications are null.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/core/event.h"
#include "services/notifications/scheduled_notification.h"

namespace Pelorix {

// A Ref to the manager is all that is needed here, so its header is not included.
class NotificationsManager;

// What a platform has to offer to show local notifications.
class INotificationHandler {
 public:
  // Virtual, so that a handler deleted through this interface is destroyed whole.
  virtual ~INotificationHandler() = default;

  virtual void Initialize() = 0;
  virtual void InitializeCompleted() = 0;
  virtual void OnPaused(bool paused) = 0;
  virtual void OnOwnerDisabled() = 0;
  virtual Shared<INotification> CreateNotification() = 0;
  virtual void ScheduleNotification(const Shared<INotification>& notification) = 0;
  virtual void CancelNotification(int id) = 0;
  virtual void DismissNotification(int id) = 0;
  virtual void CancelAllNotifications() = 0;
  virtual void DismissAllNotifications() = 0;
  virtual Shared<INotification> GetLastNotification() = 0;

  Event<> InitializationComplete;
  Event<Shared<INotification>> NotificationReceived;
};

// The handler of a platform that shows none.
class NotificationHandler : public INotificationHandler {
 public:
  explicit NotificationHandler(Ref<NotificationsManager> manager)
      : _notificationsManager(std::move(manager)) {}

  bool Initialized() const { return _initialized; }

  // Leaves Initialized() false until InitializeCompleted is called.
  void Initialize() override {}
  void InitializeCompleted() override {
    // std::exchange sets the flag and returns its old value, so a second call raises nothing. The
    // flag is already true while the listeners run, so they see Initialized() as true and cannot
    // set off a second round.
    if (!std::exchange(_initialized, true)) InitializationComplete.Raise();
  }
  void OnPaused(bool) override {}
  void OnOwnerDisabled() override {}
  // Gives null, not a blank notification, so a caller must test the result before filling it in.
  Shared<INotification> CreateNotification() override { return nullptr; }
  void ScheduleNotification(const Shared<INotification>&) override {}
  void CancelNotification(int) override {}
  void DismissNotification(int) override {}
  void CancelAllNotifications() override {}
  void DismissAllNotifications() override {}
  Shared<INotification> GetLastNotification() override { return nullptr; }

  // ScheduleNotification above does not raise this event; it takes a separate call here.
  void SendLocalNotificationScheduledEvent(const Shared<INotification>& notification) const {
    NotificationScheduled.Raise(notification);
  }
  void SendLocalNotificationReceivedEvent(const Shared<INotification>& notification) const {
    NotificationReceived.Raise(notification);
  }

  Event<Shared<INotification>> NotificationScheduled;
  std::string DefaultChannelId;

 protected:
  Ref<NotificationsManager> _notificationsManager;

 private:
  bool _initialized = false;
};

}  // namespace Pelorix
