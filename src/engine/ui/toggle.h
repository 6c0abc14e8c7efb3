#pragma once

#include <vector>

#include "engine/scene/callback.h"
#include "engine/ui/control.h"

namespace Pelorix {

class Toggle;

// Lets at most one of the toggles that name it be on.
class ToggleGroup final : public Component {
 public:
  static void Describe(Type<ToggleGroup>& type);

 private:
  friend class Toggle;

  // Whether a tap on the toggle that is on switches it off. Code always may.
  bool _allowSwitchOff = false;
  Ref<Toggle> _chosen;
};

// A switch, a tick box or a tab: a tap flips it.
class Toggle final : public Control {
 public:
  static void Describe(Type<Toggle>& type);

  bool IsOn() const { return _isOn; }
  void SetOn(bool on);
  // Without raising its own OnValueChanged.
  void SetOnSilently(bool on);

  // After every real change, whether by the player or by code, once the new state is stored.
  Callback<bool> OnValueChanged;

 private:
  void Wake() override;
  void Enabling() override { SlideKnob(kInfinity); }
  void Frame() override;
  void Clicked() override;

  void ShowState();
  void SlideKnob(float maxStep);

  bool _isOn = false;
  Ref<ToggleGroup> _group;
  std::vector<Ref<SceneObject>> _whenOn;
  std::vector<Ref<SceneObject>> _whenOff;
  Ref<UiRect> _knob;
  float _knobTravel = 44;
};

}  // namespace Pelorix
