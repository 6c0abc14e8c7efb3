/*
 * Flips the play mode on a click, redraws both sides and then tells listeners. The mode is static,
 * so it outlives the component: when the menus are loaded again, ShowMode on the first frame draws
 * the mode chosen before.
 */
#include "duels/playsequence/play_mode_switch.h"

#include "engine/engine.h"
#include "engine/ui/button.h"

namespace Pelorix {
namespace {

using Objects = std::vector<Ref<SceneObject>>;

// The button of the chosen side cannot be pressed, so a click can only mean the other mode. An
// object in both lists ends up as the second loop leaves it.
void ShowSide(bool active, Button& button, const Objects& whileActive, const Objects& whileInactive) {
  button.SetInteractable(!active);
  for (const Ref<SceneObject>& object : whileActive) object->SetActive(active);
  for (const Ref<SceneObject>& object : whileInactive) object->SetActive(!active);
}

}  // namespace

REGISTER_TYPE(PlayModeSwitch);

void PlayModeSwitch::Describe(Type<PlayModeSwitch>& type) {
  type.Field("SwitchP1", &PlayModeSwitch::SwitchP1)
      .Field("SwitchP2", &PlayModeSwitch::SwitchP2)
      .Field("_p1ActiveObjects", &PlayModeSwitch::_p1ActiveObjects)
      .Field("_p1InactiveObjects", &PlayModeSwitch::_p1InactiveObjects)
      .Field("_p2ActiveObjects", &PlayModeSwitch::_p2ActiveObjects)
      .Field("_p2InactiveObjects", &PlayModeSwitch::_p2InactiveObjects)
      .Action("OnClick", &PlayModeSwitch::OnClick);
}

void PlayModeSwitch::OnClick() {
  selectedPlayModeIs1P = !selectedPlayModeIs1P;
  ShowMode();
  // Raised last, because handlers such as PlayButton's read selectedPlayModeIs1P and not the
  // argument.
  OnPlayModeChanged.Raise(selectedPlayModeIs1P);
}

void PlayModeSwitch::ShowMode() const {
  ToggleButton1P(selectedPlayModeIs1P);
  ToggleButton2P(!selectedPlayModeIs1P);
}

void PlayModeSwitch::ToggleButton1P(bool active) const {
  ShowSide(active, *SwitchP1, _p1ActiveObjects, _p1InactiveObjects);
}

void PlayModeSwitch::ToggleButton2P(bool active) const {
  ShowSide(active, *SwitchP2, _p2ActiveObjects, _p2InactiveObjects);
}

}  // namespace Pelorix
