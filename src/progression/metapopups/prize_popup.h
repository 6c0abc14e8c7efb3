#pragma once

#include "engine/core/shared.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"

namespace Pelorix {

class Button;
class RewardConfigScriptable;
class RewardPopup;

// The base of a popup that gives one prize. It shares its object with a Popup, and with a PopupOpener for the
// reward popup.
class PrizePopup : public Component {
 public:
  static void Describe(Type<PrizePopup>& type);

  void Destroy();

 protected:
  // Keeps the close button away for a moment, so that the prize is not dismissed unseen.
  Routine EnableTimer();
  // Takes the close button away for good. False when the claim has already begun.
  bool BeginClaim();
  bool IsClaiming() const { return _claiming; }
  // Grants the prize and gives way to the reward popup, which is the result if it opened.
  Task<Ref<RewardPopup>> Award(Shared<RewardConfigScriptable> prize, std::string from);

 private:
  Ref<Button> _closeButton;
  bool _claiming = false;
};

}  // namespace Pelorix
