/*
 * Opens a reward popup, grants the reward and loads it into the popup. An empty popup is passed on
 * as a valid result, and ShowRewards then releases the queued currency visuals instead of loading.
 */
#include "progression/metapopups/show_rewards.h"

#include "duels/screens/reward_popup.h"
#include "engine/engine.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_opener.h"
#include "gamedata/currencies/currency_manager.h"
#include "gamedata/inventory/inventory_manager.h"

namespace Pelorix {

Ref<Popup> OpenRewardPopup(const Ref<PopupOpener>& opener, const Shared<RewardConfigScriptable>& reward) {
  Ref<Popup> popup;
  // The popup is assigned inside the guarded call, so it stays empty if OpenPopup does not finish.
  if (opener && reward) Guarded(opener.Get(), [&] { popup = opener->OpenPopup(); });
  return popup;
}

Task<> ShowRewards(Ref<Popup> popup, Shared<RewardConfigScriptable> reward,
                   std::vector<OpenedShardPack> openedPacks) {
  if (!popup) co_return CurrencyManager::Instance()->DequeueAllVisuals();
  co_await popup->Owner().Get<RewardPopup>()->LoadRewards(reward, std::move(openedPacks));
}

Task<Ref<Popup>> GiveAndShowRewards(Ref<PopupOpener> opener, Shared<RewardConfigScriptable> reward,
                                    std::string from, std::string fromId) {
  const Ref<Popup> popup = OpenRewardPopup(opener, reward);
  // The grant is an argument, so it is done before ShowRewards begins, whether or not a popup
  // opened.
  co_await ShowRewards(popup, reward, InventoryManager::Instance()->GiveRewards(reward, from, fromId));
  co_return popup;
}

}  // namespace Pelorix
