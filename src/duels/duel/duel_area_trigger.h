#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Pelorix {

// A part of the world in which duels are fought.
class DuelAreaTrigger : public Component {
 public:
  // True when the player enters, false when the player leaves.
  static inline Event<bool> OnPlayerEntersDuelArea;
};

}  // namespace Pelorix
