/*
 * Narrows the clip that the context carries to its overlap with the component's own canvas bounds.
 */
#include "engine/ui/rect_clip.h"

#include "engine/reflect/type.h"
#include "engine/ui/ui_walk.h"

namespace Pelorix {

REGISTER_TYPE(RectClip);

void RectClip::Affect(UiContext& context) const {
  Rect own = context.style.toCanvas.BoundsOf(context.rect);
  Rect& clip = context.style.clip;
  // A clip of 0..100 and bounds of 60..150 leave 60..100.
  clip = {glm::max(clip.min, own.min), glm::min(clip.max, own.max)};
}

}  // namespace Pelorix
