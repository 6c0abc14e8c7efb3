#pragma once

#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/routine.h"

namespace Pelorix {

class INotification;

// A feature that may have reminders for the player. By default it has none.
class INotificationSender {
 public:
  virtual ~INotificationSender() = default;

  virtual Routine RegisterNotificationSender(INotificationSender* /*sender*/) { co_return; }
  virtual std::vector<Shared<INotification>> GetScheduledNotifications() { return {}; }
};

}  // namespace Pelorix
