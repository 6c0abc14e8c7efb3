#pragma once

#include "engine/core/shared.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"

namespace Pelorix {

class Button;
class Popup;
class RewardConfigScriptable;
class RewardPopup;
class RewardedAdButton;
class Text;

// Announces a new level and grants its reward. It shares its object with a Popup and a RewardPopup.
class PlayerLevelUpPopup : public Component {
 public:
  // Real seconds, so that a tap meant for what came before does not dismiss it.
  static constexpr double OK_BUTTON_APPEAR_DELAY = 2;

  static void Describe(Type<PlayerLevelUpPopup>& type);

  // Grants at once, also while the popup is still queued.
  Task<> Setup(Shared<RewardConfigScriptable> rewardConfig);
  void OnClickClaim();

 private:
  void Wake() override;
  void Enabling() override { Start(DelayOkButton()); }
  Routine DelayOkButton();

  Ref<Popup> _popup;
  Ref<RewardPopup> _rewardPopup;
  Ref<RewardedAdButton> _adButtonRewardsX2;
  Ref<Button> _okButton;
  Ref<Text> _levelText;
  Shared<RewardConfigScriptable> _reward;
};

}  // namespace Pelorix
