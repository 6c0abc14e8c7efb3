#pragma once

#include "engine/ui/ui_rect.h"

namespace Pelorix {

struct UiContext;

// A component that works on its object's rectangle.
class UiComponent : public Component {
 public:
  // The object's rectangle. One that fills the parent is added when there is none.
  UiRect& Area() const { return UiRect::Of(Owner()); }

  // Changes how this object and everything below it is drawn and touched. Called while enabled, in every
  // frame.
  virtual void Affect(UiContext&) const {}

 protected:
  // A class that overrides this calls it too.
  void Wake() override { Area(); }
};

}  // namespace Pelorix
