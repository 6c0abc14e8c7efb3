#pragma once

#include "engine/scene/callback.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_component.h"

namespace Pelorix {

class ScrollView;

// Makes the horizontal scroll view on its object come to rest on a page. The pages are the content's
// children, evenly spread over its length.
class ScrollSnap final : public UiComponent, public DragHandler {
 public:
  static void Describe(Type<ScrollSnap>& type);

  // The page that it is on, or on its way to.
  int CurrentPage() const { return _page; }
  // Shows the page at once; it may be called before the pages exist.
  void SetStartingPage(int page);
  void GoToPage(int page);
  void GoToNextPage() { GoToPage(_page + 1); }
  void GoToPreviousPage() { GoToPage(_page - 1); }
  // Off, the player cannot drag the pages.
  void SetTakesInput(bool takesInput);

  void OnDrag(const PointerEvent&) override;
  void OnEndDrag(const PointerEvent& event) override;

  Callback<int> OnPageChanged;

 private:
  void Enabling() override;
  void Frame() override;

  ScrollView& View() const;
  int LastPage() const;

  int _page = 0;
  bool _takesInput = true;

  bool _placed = false;
  bool _dragged = false;
};

}  // namespace Pelorix
