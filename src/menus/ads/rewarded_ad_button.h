#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "menus/ads/rewarded_ad_placement.h"

namespace Pelorix {

class Button;
class ScalePulse;

// The looks of a button that offers a reward for an ad. It plays no ad: a tap does what content binds to it.
class RewardedAdButton : public Component {
 public:
  NESTED_ENUM(AdButtonState, Disabled_Ad_Not_Available, Disabled_Ad_Available, Enabled_Ad_Available);

  static void Describe(Type<RewardedAdButton>& type);

  RewardedAdPlacement AdPlacement() const { return _adPlacement; }
  // By default the one on this object.
  Ref<Button> GetButton() const;
  virtual void SetState(AdButtonState state);
  // For the button of an ad network, which would play its ad here.
  virtual void Click() {}
  // Also starts or stops the pulse.
  void SetButtonInteractable(bool interactable);
  void SetPulseEnabled(bool enabled);

 private:
  static void SetObjectsEnabled(const std::vector<Ref<SceneObject>>& objects, bool enabled);

  RewardedAdPlacement _adPlacement{};
  // As authored: SetState does not change it.
  AdButtonState ButtonState{};
  Ref<Button> _button;
  std::vector<Ref<SceneObject>> _activeObjects;
  std::vector<Ref<SceneObject>> _activeNonInteractableObjects;
  std::vector<Ref<SceneObject>> _inactiveObjects;
  Ref<ScalePulse> _scalePulse;
  bool PulseIfEnabled = false;
};

}  // namespace Pelorix
