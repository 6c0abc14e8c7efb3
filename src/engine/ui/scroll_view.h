#pragma once

#include <array>

#include "engine/scene/callback.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/scroll_motion.h"
#include "engine/ui/ui_component.h"

namespace Pelorix {

NAMED_ENUM(ScrollEnds, Elastic, Clamped, Unrestricted);

// Lets the player drag a large rectangle, the content, about inside its parent, the viewport. It runs on real
// time. Other components may hand it a drag by calling its three drag methods.
class ScrollView final : public UiComponent,
                         public DragHandler,
                         public ScrollHandler,
                         public PointerEnterHandler {
 public:
  static void Describe(Type<ScrollView>& type);

  UiRect& Content() const { return *_content; }
  UiRect& Viewport() const;

  bool ScrollsHorizontally() const { return _horizontal; }
  bool ScrollsVertically() const { return _vertical; }
  void SetAxes(bool horizontal, bool vertical);
  void SetEnds(ScrollEnds ends) { _ends = ends; }
  void SetInertia(bool inertia) { _inertia = inertia; }
  // Off, drags and the wheel that reach it are ignored; code still moves the content.
  bool TakesInput() const { return _takesInput; }
  void SetTakesInput(bool takesInput);

  bool IsDragging() const { return _dragPointer.has_value(); }
  // Of the content, in UI units a second.
  Vec2 Velocity() const { return {_motion[0].velocity, _motion[1].velocity}; }
  void SetVelocity(const Vec2& velocity);

  // 0 shows the content's left or bottom end, 1 its right or top end. Pending layouts run first.
  float NormalizedPosition(UiAxis axis) const;
  void SetNormalizedPosition(UiAxis axis, float position);
  // Scrolls so that something inside the content is as near the middle as the ends allow.
  void CenterOn(const UiRect& item);

  bool Wants(PointerAction action) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;

  // In each frame in which the content has moved.
  Callback<> OnScrolled;

 private:
  void Disabling() override;
  void LateFrame() override;

  bool Scrolls(int axis) const { return axis == 0 ? _horizontal : _vertical; }
  // The content's anchored positions at which it covers the viewport.
  ScrollMotion::Range Covering(int axis) const;
  ScrollMotion::Range Allowed(int axis) const;
  float PositionAlong(int axis) const { return _content->AnchoredPosition()[axis]; }
  void MoveTo(int axis, float position);
  void JumpTo(int axis, float position);
  void Coast(int axis, float seconds);

  Ref<UiRect> _content;
  bool _horizontal = false;
  bool _vertical = true;
  ScrollEnds _ends = ScrollEnds::Elastic;
  bool _inertia = true;
  bool _takesInput = true;

  std::array<ScrollMotion, 2> _motion;
  std::optional<int> _dragPointer;
  Vec2 _fingerAtStart{0};
  Vec2 _contentAtStart{0};
  Vec2 _lastPosition{0};
};

}  // namespace Pelorix
