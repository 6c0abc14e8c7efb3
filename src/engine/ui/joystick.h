#pragma once

#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_component.h"

namespace Pelorix {

// An on-screen stick, steered by one finger anywhere on its object. Hiding it lets go.
class Joystick final : public UiComponent,
                       public PointerDownHandler,
                       public PointerUpHandler,
                       public DragHandler {
 public:
  static void Describe(Type<Joystick>& type);

  // Up to length 1, y up; zero inside the dead zone.
  const Vec2& Direction() const { return _direction; }
  bool IsTouched() const { return _finger.has_value(); }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  bool DragsAtOnce() const override { return true; }

 private:
  void Disabling() override { LetGo(); }

  void LetGo();

  // A child, and that one's child; both have their pivot in the middle.
  Ref<UiRect> _base;
  Ref<UiRect> _knob;
  bool _floating = true;
  float _range = 110;
  float _deadZone = 0.12f;

  std::optional<int> _finger;
  Vec2 _direction{0};
  Vec2 _restingPlace{0};
};

}  // namespace Pelorix
