#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

// One of the computer's fishers.
class AICharacter : public Component {
 public:
  static inline Event<Ref<AICharacter>> OnDuelAccepted;
};

}  // namespace Pelorix
