/*
 * Lets a list inside a page and the pager around it share one finger. The direction at the start
 * of a drag settles who gets it: a drag across the pager's axis goes to the current page's list,
 * and stays with it until the finger lifts, even if it turns. The pager's scroll view is disabled
 * for that time.
 */
#include "menus/hub/multi_scroll_rect_handler.h"

#include "engine/engine.h"
#include "engine/ui/scroll_view.h"
#include "menus/hub/snap_pager_meta_menu.h"

namespace Pelorix {

bool DragRunsAlong(const PointerEvent& event, bool horizontal) {
  // From a press at (100, 100) to (130, 90) the distances are 30 and 10, so the drag runs along
  // the horizontal.
  const Vec2 moved = glm::abs(event.position - event.pressPosition);
  return horizontal ? moved.x > moved.y : moved.y > moved.x;
}

REGISTER_TYPE(MultiScrollRectHandler);

void MultiScrollRectHandler::Describe(Type<MultiScrollRectHandler>& type) {
  type.Field("_otherScrollRectIndexes", &MultiScrollRectHandler::_otherScrollRectIndexes)
      .Field("_otherScrollRects", &MultiScrollRectHandler::_otherScrollRects)
      .Field("_snapPager", &MultiScrollRectHandler::_snapPager);
}

void MultiScrollRectHandler::Wake() {
  _thisScrollRect = Owner().Get<ScrollView>();
  // The lists are taken to scroll across the pager: a vertical pager has horizontal lists, and the
  // other way round.
  _scrollOtherHorizontally = _thisScrollRect->ScrollsVertically();
}

Ref<ScrollView> MultiScrollRectHandler::ListOfCurrentPage() const {
  Ref<ScrollView> list;
  for (size_t entry = 0; entry < _otherScrollRectIndexes.size(); ++entry) {
    // Both vectors are parallel, so each index needs its scroll view at the same position.
    if (_otherScrollRectIndexes[entry] == _snapPager->CurrentPanel()) list = _otherScrollRects.at(entry);
  }
  return list;
}

void MultiScrollRectHandler::OnBeginDrag(const PointerEvent& event) {
  const Ref<ScrollView> list = ListOfCurrentPage();
  if (!list) return;
  _otherScrollRect = list;
  if (!DragRunsAlong(event, _scrollOtherHorizontally)) return _thisScrollRect->OnBeginDrag(event);
  _scrollOther = true;
  _thisScrollRect->SetEnabled(false);
  _otherScrollRect->OnBeginDrag(event);
}

void MultiScrollRectHandler::OnDrag(const PointerEvent& event) {
  if (_scrollOther) _otherScrollRect->OnDrag(event);
}

void MultiScrollRectHandler::OnEndDrag(const PointerEvent& event) {
  // Clears the flag and reads its old value in one step; a drag that was not handed over has
  // nothing to undo.
  if (!std::exchange(_scrollOther, false)) return;
  _thisScrollRect->SetEnabled(true);
  _otherScrollRect->OnEndDrag(event);
}

}  // namespace Pelorix
