/*
 * Decides at the start of a drag whether it belongs to the outer pager, and if so hands that whole
 * drag, from beginning to end, to both the outer scroll view and the snapping pager. Its own
 * scroll view is switched off meanwhile.
 */
#include "menus/hub/scroll_passer.h"

#include "engine/engine.h"
#include "engine/ui/scroll_view.h"
#include "menus/hub/multi_scroll_rect_handler.h"
#include "menus/hub/snap_pager_meta_menu.h"

namespace Pelorix {

REGISTER_TYPE(ScrollPasser);

void ScrollPasser::Describe(Type<ScrollPasser>& type) {
  type.Optional("_scrollSnapMeta", &ScrollPasser::_scrollSnapMeta)
      .Optional("_passTo", &ScrollPasser::_passTo);
}

void ScrollPasser::Wake() {
  _thisScrollRect = Owner().Get<ScrollView>();
  _enabledAtStart = _thisScrollRect->IsEnabled();
  if (!_scrollSnapMeta) _scrollSnapMeta = Owner().GetInParents<SnapPagerMetaMenu>();
  if (!_passTo) _passTo = Owner().GetInParents<MultiScrollRectHandler>();
}

bool ScrollPasser::PassToOtherHorizontally() const { return !_passTo->ScrollOtherHorizontally(); }

void ScrollPasser::OnBeginDrag(const PointerEvent& event) {
  if (!_passTo || !DragRunsAlong(event, PassToOtherHorizontally())) return;
  _passScrolling = true;
  // Otherwise the inner list would scroll along with the pager.
  _thisScrollRect->SetEnabled(false);
  _passTo->ThisScrollRect().OnBeginDrag(event);
  _scrollSnapMeta->OnBeginDrag(event);
}

void ScrollPasser::OnDrag(const PointerEvent& event) {
  if (!_passScrolling) return;
  _passTo->ThisScrollRect().OnDrag(event);
  _scrollSnapMeta->OnDrag(event);
}

void ScrollPasser::OnEndDrag(const PointerEvent& event) {
  if (!std::exchange(_passScrolling, false)) return;
  // Restores the remembered state and not simply true, so that a list which is meant to stay fixed
  // does not become scrollable after a passed drag.
  _thisScrollRect->SetEnabled(_enabledAtStart);
  _passTo->ThisScrollRect().OnEndDrag(event);
  _scrollSnapMeta->OnEndDrag(event);
}

}  // namespace Pelorix
