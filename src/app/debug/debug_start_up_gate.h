#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

// The debug view is there before the managers that its controls call. This keeps the CanvasGroup on its
// object from being used until start-up is over.
class DebugStartUpGate : public Component {
 private:
  void Frame() override;
};

}  // namespace Pelorix
