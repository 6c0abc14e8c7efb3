/*
 * Registers the component and offers AddLocalNotification as an action, which does nothing when
 * run.
 */
#include "services/notifications/debug_notifications.h"

#include "engine/engine.h"

namespace Pelorix {

REGISTER_TYPE(DebugNotifications);

void DebugNotifications::Describe(Type<DebugNotifications>& type) {
  type.Action("AddLocalNotification", &DebugNotifications::AddLocalNotification);
}

}  // namespace Pelorix
