/*
 * Registers the manager's type for reflection and exposes its two tunable settings by name,
 * through pointers to the members.
 */
#include "services/notifications/notifications_manager.h"

#include "engine/reflect/type.h"

namespace Pelorix {

REGISTER_TYPE(NotificationsManager);

void NotificationsManager::Describe(Type<NotificationsManager>& type) {
  type.Field("MaxNotificationsPerDay", &NotificationsManager::MaxNotificationsPerDay)
      .Field("SetBadgeAutomatically", &NotificationsManager::SetBadgeAutomatically);
}

}  // namespace Pelorix
