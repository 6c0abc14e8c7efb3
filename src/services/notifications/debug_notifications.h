#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

// The debug view's button for a notification. No platform shows any.
class DebugNotifications : public Component {
 public:
  static void Describe(Type<DebugNotifications>& type);

  void AddLocalNotification() const {}
};

}  // namespace Pelorix
