/*
 * Holds the steps that popups with a single prize share: keep the close button back, begin the
 * claim once, then grant the prize and close. The claim flag ties them together, as BeginClaim
 * sets it and the timer reads it when its delay ends.
 */
#include "progression/metapopups/prize_popup.h"

#include "duels/screens/reward_popup.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_opener.h"
#include "progression/metapopups/show_rewards.h"

namespace Pelorix {

constexpr double kCloseButtonDelaySeconds = 2;

void PrizePopup::Describe(Type<PrizePopup>& type) {
  type.Field("_closeButton", &PrizePopup::_closeButton).Action("Destroy", &PrizePopup::Destroy);
}

void PrizePopup::Destroy() {
  if (!IsDestroyed()) Owner().Get<Popup>()->Destroy();
}

Routine PrizePopup::EnableTimer() {
  _closeButton->Owner().SetActive(false);
  co_await RealSeconds(kCloseButtonDelaySeconds);
  // A claim begun during the delay keeps the button hidden, which a plain true here would undo.
  _closeButton->Owner().SetActive(!_claiming);
}

bool PrizePopup::BeginClaim() {
  _closeButton->Owner().SetActive(false);
  return !std::exchange(_claiming, true);
}

Task<Ref<RewardPopup>> PrizePopup::Award(Shared<RewardConfigScriptable> prize, std::string from) {
  // If this popup is already gone the opener is null, and the prize is granted without a reward
  // popup.
  const Ref<PopupOpener> opener = IsDestroyed() ? nullptr : Owner().Get<PopupOpener>();
  const Ref<Popup> popup = co_await GiveAndShowRewards(opener, prize, from, "Reward");
  Destroy();
  co_return popup ? popup->Owner().Get<RewardPopup>() : nullptr;
}

}  // namespace Pelorix
