#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

// A debug button that builds an example entry of the catalogue, to be looked at in a debugger.
class DebugTestIAP : public Component {
 public:
  static void Describe(Type<DebugTestIAP>& type);

  void OnClick();
};

}  // namespace Pelorix
