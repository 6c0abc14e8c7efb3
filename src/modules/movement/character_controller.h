#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Pelorix {

// Moves a character by its rigid body. The fishing world walks on a navigation mesh instead, but its camera
// follows whatever character is announced here.
class CharacterController : public Component {
 public:
  static inline Event<Ref<SceneObject>> OnCharacterSpawned;
};

}  // namespace Pelorix
