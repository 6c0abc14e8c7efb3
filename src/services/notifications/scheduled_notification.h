/*
 * Pairs a platform notification with a reschedule flag in one small record.
 */
#pragma once

#include <string>

#include "engine/core/log.h"
#include "engine/core/shared.h"

namespace Pelorix {

class INotification {
 public:
  virtual ~INotification() = default;
};

class NotificationAndroid : public INotification {};

// A notification that waits for its time.
struct ScheduledNotification {
  ScheduledNotification() = default;
  // A null notification ends in an EngineError instead of a finished record.
  explicit ScheduledNotification(const Shared<INotification>& notification)
      : Notification(notification.As<NotificationAndroid>()) {
    if (!notification) throw EngineError("Notification is null: notification");
  }

  std::string ToString() const { return "[ScheduledNotification]"; }

  bool AutoReschedule = false;
  // This default serves the default constructor; the other one initializes the member itself, so
  // no spare object is made there.
  Shared<NotificationAndroid> Notification = MakeShared<NotificationAndroid>();
};

}  // namespace Pelorix
