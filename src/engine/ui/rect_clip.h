#pragma once

#include "engine/ui/ui_component.h"

namespace Pelorix {

// Cuts its object and everything below it to its rectangle, for drawing and for touches. A turned one cuts to
// the upright box round it.
class RectClip final : public UiComponent {
 public:
  void Affect(UiContext& context) const override;
};

}  // namespace Pelorix
