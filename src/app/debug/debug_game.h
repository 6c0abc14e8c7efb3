#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

// Switches the fight with a hooked fish off and on.
class DebugGame : public Component {
 public:
  static inline Event<bool> OnDebugToggleInstantCatchClicked;

  // Always false in a release build.
  static bool InstantCatch() { return _instantCatch; }
  static void Describe(Type<DebugGame>& type);

  void ToggleInstantCatch() const;

 private:
  static inline bool _instantCatch = false;
};

}  // namespace Pelorix
