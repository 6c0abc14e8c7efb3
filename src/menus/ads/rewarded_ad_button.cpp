/*
 * Turns one availability state into everything the button shows: which group of objects is active,
 * whether it takes taps and whether it pulses. SetState drives the other setters, and the button
 * and the pulse may both be absent.
 */
#include "menus/ads/rewarded_ad_button.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "framework/motion/scale_pulse.h"

namespace Pelorix {

REGISTER_TYPE(RewardedAdButton);

void RewardedAdButton::Describe(Type<RewardedAdButton>& type) {
  type.Field("_adPlacement", &RewardedAdButton::_adPlacement)
      .Field("ButtonState", &RewardedAdButton::ButtonState)
      .Optional("_button", &RewardedAdButton::_button)
      .Field("_activeObjects", &RewardedAdButton::_activeObjects)
      .Field("_activeNonInteractableObjects", &RewardedAdButton::_activeNonInteractableObjects)
      .Field("_inactiveObjects", &RewardedAdButton::_inactiveObjects)
      .Optional("_scalePulse", &RewardedAdButton::_scalePulse)
      .Field("PulseIfEnabled", &RewardedAdButton::PulseIfEnabled)
      .Action("Click", &RewardedAdButton::Click);
}

// The result is null when neither the field nor this object has a button, so callers must check
// it.
Ref<Button> RewardedAdButton::GetButton() const { return _button ? _button : Owner().Get<Button>(); }

void RewardedAdButton::SetState(AdButtonState state) {
  const bool isEnabled = state == AdButtonState::Enabled_Ad_Available;
  // Each state switches on one list and switches off the other two. An object that is in two lists
  // keeps what the last call gives it, so the order of these three calls matters.
  SetObjectsEnabled(_inactiveObjects, state == AdButtonState::Disabled_Ad_Not_Available);
  SetObjectsEnabled(_activeNonInteractableObjects, state == AdButtonState::Disabled_Ad_Available);
  SetObjectsEnabled(_activeObjects, isEnabled);
  SetButtonInteractable(isEnabled);
  // SetButtonInteractable returns before it reaches the pulse when there is no button. This call
  // stops the pulse in that case too.
  if (!isEnabled || PulseIfEnabled) SetPulseEnabled(isEnabled);
}

void RewardedAdButton::SetButtonInteractable(bool interactable) {
  const Ref<Button> button = GetButton();
  if (!button) return;
  button->SetInteractable(interactable);
  SetPulseEnabled(interactable);
}

void RewardedAdButton::SetPulseEnabled(bool enabled) {
  if (!_scalePulse) return;
  if (enabled) return _scalePulse->DoPulse();
  _scalePulse->StopPulse();
}

void RewardedAdButton::SetObjectsEnabled(const std::vector<Ref<SceneObject>>& objects, bool enabled) {
  for (const Ref<SceneObject>& object : objects) object->SetActive(enabled);
}

}  // namespace Pelorix
