#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

// Anchors its rectangle, once, to the part of the screen that no notch covers. Its parent fills the screen.
class CanvasSafeAreaObject final : public Component {
 private:
  void Wake() override;
};

}  // namespace Pelorix
