#include "services/notifications/notifications_manager.h"

#include "engine/reflect/type.h"

namespace Pelorix {

REGISTER_TYPE(NotificationsManager);

}  // namespace Pelorix
