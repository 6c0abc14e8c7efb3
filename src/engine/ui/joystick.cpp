/*
 * Turns one finger's drag into a direction of length 0 to 1. The finger that goes down first is
 * held until LetGo, and events of others are ignored.
 */
#include "engine/ui/joystick.h"

#include "engine/reflect/type.h"

namespace Pelorix {

REGISTER_TYPE(Joystick);

void Joystick::Describe(Type<Joystick>& type) {
  type.Field("base", &Joystick::_base)
      .Field("knob", &Joystick::_knob)
      .Field("floating", &Joystick::_floating)
      .Field("range", &Joystick::_range)
      .Field("deadZone", &Joystick::_deadZone);
}

void Joystick::OnPointerDown(const PointerEvent& event) {
  if (_finger) return;
  _finger = event.pointerId;
  // Saved before a floating base moves, for LetGo to put back.
  _restingPlace = _base->AnchoredPosition();
  if (_floating) _base->Owner().SetLocalPosition({Area().ScreenToLocal(event.position), 0});
  OnDrag(event);
}

void Joystick::OnPointerUp(const PointerEvent& event) {
  if (_finger == event.pointerId) LetGo();
}

void Joystick::OnDrag(const PointerEvent& event) {
  if (_finger != event.pointerId) return;
  Vec2 push = _base->ScreenToLocal(event.position) / _range;
  float length = glm::length(push);
  if (length > 1) push /= length;
  _knob->SetAnchoredPosition(push * _range);
  // Uses the length before clamping. At range 110, a finger 220 to the right gives (1, 0).
  _direction = length > _deadZone ? push : Vec2(0);
}

void Joystick::LetGo() {
  // Without a finger there is no saved place to restore.
  if (!std::exchange(_finger, std::nullopt)) return;
  _direction = Vec2(0);
  if (_base) _base->SetAnchoredPosition(_restingPlace);
  if (_knob) _knob->SetAnchoredPosition(Vec2(0));
}

}  // namespace Pelorix
