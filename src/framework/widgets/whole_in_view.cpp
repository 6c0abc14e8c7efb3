#include "framework/widgets/whole_in_view.h"

#include "engine/engine.h"
#include "engine/ui/ui_rect.h"

namespace Pelorix {
namespace {

// Less than this beyond the view's edge, after rounding, is still whole.
constexpr float kRoundingPixels = 1;

}  // namespace

REGISTER_TYPE(WholeInView);

void WholeInView::Describe(Type<WholeInView>& type) {
  type.Field("_part", &WholeInView::_part).Field("_view", &WholeInView::_view);
}

void WholeInView::LateFrame() {
  const Rect part = UiRect::Of(*_part).ScreenRect();
  const Rect view = UiRect::Of(*_view).ScreenRect();
  const bool whole = glm::all(glm::greaterThanEqual(part.min, view.min - kRoundingPixels)) &&
                     glm::all(glm::lessThanEqual(part.max, view.max + kRoundingPixels));
  if (_part->IsActiveSelf() != whole) _part->SetActive(whole);
}

}  // namespace Pelorix
