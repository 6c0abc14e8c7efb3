#pragma once

#include "engine/scene/component.h"
#include "framework/tutorial/tutorial_step_ids.h"

namespace Pelorix {

// Drives the opening tutorial in the fishing world.
class FishingGameTutorialListener : public Component {
 public:
  static inline Event<bool> OnTutorialFishingEnabled;
  // Whether the player may walk, and whether the joystick may fade to show it.
  static inline Event<bool, bool> OnTutorialMovementEnabled;
  static inline Event<> OnTutorialCompleted;
  // An interrupted tutorial is about to go back to this step.
  static inline Event<TutorialStepIds> OnTutorialStepReset;
};

}  // namespace Pelorix
