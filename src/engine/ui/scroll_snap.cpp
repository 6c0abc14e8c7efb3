/*
 * Picks a page when a drag ends and glides the ScrollView on the same object to it. _page is the
 * goal that OnEndDrag and GoToPage set, and Frame moves the view toward it whenever no drag is on.
 */
#include "engine/ui/scroll_snap.h"

#include "engine/reflect/type.h"
#include "engine/scene/game_time.h"
#include "engine/ui/scroll_view.h"

namespace Pelorix {
namespace {

// In UI units a second: a faster release turns the page however short the drag was.
constexpr float kFlickSpeed = 300;
constexpr float kGlidePerSecond = 12;

}  // namespace

REGISTER_TYPE(ScrollSnap);

void ScrollSnap::Describe(Type<ScrollSnap>& type) {
  type.Field("startingPage", &ScrollSnap::_page)
      .Field("takesInput", &ScrollSnap::_takesInput)
      .Field("onPageChanged", &ScrollSnap::OnPageChanged)
      .Action("GoToNextPage", &ScrollSnap::GoToNextPage)
      .Action("GoToPreviousPage", &ScrollSnap::GoToPreviousPage);
}

void ScrollSnap::SetStartingPage(int page) {
  // Not clamped, as the pages may not exist yet; Frame does that later.
  _page = page;
  _placed = false;
}

void ScrollSnap::GoToPage(int page) {
  page = Clamp(page, 0, LastPage());
  if (std::exchange(_page, page) != page) OnPageChanged.Raise(page);
}

void ScrollSnap::SetTakesInput(bool takesInput) {
  _takesInput = takesInput;
  View().SetAxes(takesInput, false);
}

// Asked here and not in OnBeginDrag, because by now the view has had its own OnBeginDrag, whatever
// the component order.
void ScrollSnap::OnDrag(const PointerEvent&) { _dragged = _takesInput && View().IsDragging(); }

void ScrollSnap::OnEndDrag(const PointerEvent&) {
  if (!std::exchange(_dragged, false)) return;
  float place = View().NormalizedPosition(UiAxis::Horizontal) * float(LastPage());
  float speed = View().Velocity().x;
  // Released at place 1.3, a slow drag goes to page 1, a speed of -400 to page 2 and one of 400 to
  // page 1.
  if (std::abs(speed) < kFlickSpeed) {
    GoToPage(RoundToInt(place));
  } else {
    GoToPage(speed < 0 ? CeilToInt(place) : FloorToInt(place));
  }
}

void ScrollSnap::Enabling() {
  SetTakesInput(_takesInput);
  _placed = _dragged = false;
}

void ScrollSnap::Frame() {
  int lastPage = LastPage();
  // Also keeps the division below from a zero, and leaves a starting page waiting until there are
  // pages.
  if (_dragged || lastPage == 0) return;
  _page = Clamp(_page, 0, lastPage);
  // The first step goes all the way; later ones, at 60 frames a second, cover a fifth of what is
  // left.
  float step = std::exchange(_placed, true) ? GameTime::RealDelta() * kGlidePerSecond : 1;
  float position = Lerp(View().NormalizedPosition(UiAxis::Horizontal), float(_page) / float(lastPage), step);
  // This also stops the view's own coasting, which would carry it off the page.
  View().SetNormalizedPosition(UiAxis::Horizontal, position);
}

ScrollView& ScrollSnap::View() const { return *Owner().Get<ScrollView>(); }

int ScrollSnap::LastPage() const {
  auto pages = std::ranges::count_if(View().Content().Owner().RawChildren(),
                                     [](const auto& child) { return child->IsActiveSelf(); });
  return std::max(0, static_cast<int>(pages) - 1);
}

}  // namespace Pelorix
