#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

// Writes the name of the present screen into the Text on its object.
class DebugState : public Component {
 private:
  void Frame() override;
};

}  // namespace Pelorix
