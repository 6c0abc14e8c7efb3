#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

// Switches its object off, which frees a pooled copy, or destroys it, a while after it is enabled.
class DisableObjectAfter : public Component {
 public:
  static void Describe(Type<DisableObjectAfter>& type);

  void Disable();

 private:
  void Enabling() override;
  void Disabling() override { StopAllRoutines(); }

  float _timer = 5;
  bool _destroy = false;
};

}  // namespace Pelorix
