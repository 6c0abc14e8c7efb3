#include "framework/cameras/canvas_safe_area_object.h"

#include "engine/platform/screen.h"
#include "engine/reflect/type.h"
#include "engine/ui/canvas.h"

namespace Pelorix {

REGISTER_TYPE(CanvasSafeAreaObject);

void CanvasSafeAreaObject::Wake() {
  if (!Owner().GetInParents<Canvas>()) return;
  Rect safe = Screen::SafeArea();
  UiRect::Of(Owner()).SetAnchors(safe.min / Screen::Size(), safe.max / Screen::Size());
}

}  // namespace Pelorix
