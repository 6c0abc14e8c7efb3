#pragma once

#include "engine/animation/easing.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/scroll_motion.h"
#include "engine/ui/ui_component.h"

namespace Pelorix {

// Turns drags on its object into a position counted in items, from 0 to the last. It moves nothing itself: a
// RecyclingList follows it. Later items lie to the right, or above. It runs on real time.
class Scroller final : public UiComponent,
                       public DragHandler,
                       public ScrollHandler,
                       public PointerEnterHandler {
 public:
  static void Describe(Type<Scroller>& type);

  UiAxis Axis() const { return _axis; }
  float Position() const { return _position; }
  void SetItemCount(int count) { _itemCount = count; }
  // How many UI units the finger moves for one item.
  void SetItemLength(float length) { _itemLength = std::max(length, 1.0f); }

  // With no duration it is there when this returns. The index is clamped.
  void ScrollTo(int index, float seconds = 0, Ease ease = Ease::OutCubic);
  // Off, drags and the wheel that reach it are ignored; ScrollTo still moves it.
  bool TakesInput() const { return _takesInput; }
  void SetTakesInput(bool takesInput);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;

  Event<float> OnPositionChanged;
  // It has set off for an item, by ScrollTo or by snapping.
  Event<int> OnSelectionChanged;

 private:
  struct Glide {
    float from = 0;
    float to = 0;
    float seconds = 0;
    Ease ease = Ease::Linear;
    float elapsed = 0;
  };

  void Disabling() override { _dragPointer.reset(); }
  void Frame() override;

  int LastItem() const { return std::max(0, _itemCount - 1); }
  // In UI units, as the motion is.
  ScrollMotion::Range Range() const { return {0, float(LastItem()) * _itemLength}; }
  float FingerAt(const PointerEvent& event) const;
  void MoveTo(float position);
  void GlideOn(float seconds);
  void Coast(float seconds);

  UiAxis _axis = UiAxis::Horizontal;
  bool _snap = false;
  bool _takesInput = true;

  int _itemCount = 0;
  float _itemLength = 100;
  float _position = 0;
  float _lastPosition = 0;
  ScrollMotion _motion;
  std::optional<Glide> _glide;
  std::optional<int> _dragPointer;
  // The position in UI units plus the finger's, which a drag keeps constant.
  float _grip = 0;
  bool _owesSnap = false;
};

}  // namespace Pelorix
