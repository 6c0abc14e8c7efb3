#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace Pelorix {

class ScrollView;
class SnapPagerMetaMenu;

// Whether the finger has gone further along this axis than across it. A diagonal runs along neither.
bool DragRunsAlong(const PointerEvent& event, bool horizontal);

// Beside the pager's scroll view: hands a drag that runs across it to the list of the current page.
class MultiScrollRectHandler final : public Component, public DragHandler {
 public:
  static void Describe(Type<MultiScrollRectHandler>& type);

  ScrollView& ThisScrollRect() const { return *_thisScrollRect; }
  bool ScrollOtherHorizontally() const { return _scrollOtherHorizontally; }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void Wake() override;
  Ref<ScrollView> ListOfCurrentPage() const;

  // The page of each of the other scroll views.
  std::vector<int> _otherScrollRectIndexes;
  std::vector<Ref<ScrollView>> _otherScrollRects;
  Ref<SnapPagerMetaMenu> _snapPager;

  Ref<ScrollView> _thisScrollRect;
  Ref<ScrollView> _otherScrollRect;
  bool _scrollOther = false;
  bool _scrollOtherHorizontally = false;
};

}  // namespace Pelorix
