#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace Pelorix {

class MultiScrollRectHandler;
class ScrollView;
class SnapPagerMetaMenu;

// Beside a scroll view inside a menu page: passes a drag that runs along the pager on to the pager. Without
// references it takes the pager above it, and where there is none, as in a popup, it does nothing.
class ScrollPasser final : public Component, public DragHandler {
 public:
  static void Describe(Type<ScrollPasser>& type);

  // What the scroll view's own switch returns to after a passed drag.
  bool ScrollRectEnabled() const { return _enabledAtStart; }
  void SetScrollRectEnabled(bool enabled) { _enabledAtStart = enabled; }
  bool PassToOtherHorizontally() const;

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void Wake() override;

  Ref<SnapPagerMetaMenu> _scrollSnapMeta;
  Ref<MultiScrollRectHandler> _passTo;

  Ref<ScrollView> _thisScrollRect;
  bool _passScrolling = false;
  bool _enabledAtStart = true;
};

}  // namespace Pelorix
