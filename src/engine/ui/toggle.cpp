/*
 * Keeps a switch's on state, the objects shown for it and its sliding knob in step, and lets a
 * group hold one chosen toggle. Taps and SetOn go through SetOnSilently, which stores and shows
 * the state before it touches the group. Frame then moves the knob towards its side.
 */
#include "engine/ui/toggle.h"

#include "engine/reflect/type.h"
#include "engine/scene/game_time.h"

namespace Pelorix {
namespace {

constexpr float kSlideSeconds = 0.1f;

}  // namespace

REGISTER_TYPE(ToggleGroup);
REGISTER_TYPE(Toggle);

void ToggleGroup::Describe(Type<ToggleGroup>& type) {
  type.Field("allowSwitchOff", &ToggleGroup::_allowSwitchOff);
}

void Toggle::Describe(Type<Toggle>& type) {
  type.Base<Control>()
      .Field("isOn", &Toggle::_isOn)
      .Optional("group", &Toggle::_group)
      .Field("whenOn", &Toggle::_whenOn)
      .Field("whenOff", &Toggle::_whenOff)
      .Optional("knob", &Toggle::_knob)
      .Field("knobTravel", &Toggle::_knobTravel)
      .Field("onValueChanged", &Toggle::OnValueChanged)
      .Action("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool on) {
  if (_isOn == on) return;
  SetOnSilently(on);
  // A listener of the toggle that this one replaced may have changed it back.
  if (_isOn == on) OnValueChanged.Raise(on);
}

void Toggle::SetOnSilently(bool on) {
  _isOn = on;
  ShowState();
  if (!on || !_group) return;
  // The group changes hands before the old toggle is switched off, so listeners of that toggle
  // already find the new one chosen. A toggle switched off by itself stays chosen, hence the test
  // against this.
  Ref<Toggle> previous = std::exchange(_group->_chosen, this);
  if (previous && previous.Get() != this) previous->SetOn(false);
}

void Toggle::Wake() {
  Control::Wake();
  // Claims the group for a toggle that starts on. If two start on, the later to wake stays on.
  SetOnSilently(_isOn);
}

// The full way is twice the travel: with 44 and a frame of 0.02 s, the step is 88 * 0.02 / 0.1 =
// 17.6 units.
void Toggle::Frame() { SlideKnob(2 * std::abs(_knobTravel) * GameTime::RealDelta() / kSlideSeconds); }

void Toggle::Clicked() {
  if (_isOn && _group && !_group->_allowSwitchOff) return;
  SetOn(!_isOn);
}

void Toggle::ShowState() {
  for (const Ref<SceneObject>& object : _whenOn) object->SetActive(_isOn);
  for (const Ref<SceneObject>& object : _whenOff) object->SetActive(!_isOn);
}

void Toggle::SlideKnob(float maxStep) {
  if (!_knob) return;
  Vec2 position = _knob->AnchoredPosition();
  float goal = _isOn ? _knobTravel : -_knobTravel;
  if (position.x != goal) _knob->SetAnchoredPosition({MoveTowards(position.x, goal, maxStep), position.y});
}

}  // namespace Pelorix
