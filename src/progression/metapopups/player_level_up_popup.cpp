/*
 * Announces the new level, grants its reward and hands the result to the RewardPopup on the same
 * object. Wake must have found the Popup and the RewardPopup before Setup runs, since Setup grants
 * nothing without them. Setup then keeps the reward, and OnClickClaim takes that as the sign that
 * there is something to claim.
 */
#include "progression/metapopups/player_level_up_popup.h"

#include "duels/screens/reward_popup.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/localization/localization_manager.h"
#include "framework/popups/popup.h"
#include "gamedata/inventory/inventory_manager.h"
#include "gamedata/profile/player_profile_manager.h"
#include "menus/ads/rewarded_ad_button.h"

namespace Pelorix {

REGISTER_TYPE(PlayerLevelUpPopup);

void PlayerLevelUpPopup::Describe(Type<PlayerLevelUpPopup>& type) {
  type.Optional("_adButtonRewardsX2", &PlayerLevelUpPopup::_adButtonRewardsX2)
      .Field("_okButton", &PlayerLevelUpPopup::_okButton)
      .Field("_levelText", &PlayerLevelUpPopup::_levelText)
      .Action("OnClickClaim", &PlayerLevelUpPopup::OnClickClaim);
}

void PlayerLevelUpPopup::Wake() {
  _popup = Owner().Get<Popup>();
  _rewardPopup = Owner().Get<RewardPopup>();
}

// Enabling starts this, so a popup that is enabled again hides its button for the two seconds
// again.
Routine PlayerLevelUpPopup::DelayOkButton() {
  _okButton->Owner().SetActive(false);
  co_await RealSeconds(OK_BUTTON_APPEAR_DELAY);
  _okButton->Owner().SetActive(true);
}

Task<> PlayerLevelUpPopup::Setup(Shared<RewardConfigScriptable> rewardConfig) {
  if (!rewardConfig || !_popup || !_rewardPopup) co_return;
  _reward = rewardConfig;
  const int level = PlayerProfileManager::Instance()->GetPlayerLevel();
  _popup->TitleLabel->SetText(fmt::format("{} {}!", Localize("loc_youachievedlevel"), level));
  _levelText->SetText(ToText(level));
  RewardPopup::ShowingRewards = true;
  // The grant gives back the shard packs it opened. LoadRewards needs them beside the config to
  // show what came out.
  const auto packs = InventoryManager::Instance()->GiveRewards(rewardConfig, "Profile", "LevelUp");
  co_await _rewardPopup->LoadRewards(rewardConfig, packs);
}

void PlayerLevelUpPopup::OnClickClaim() {
  if (!_reward || !_rewardPopup) return;
  // The ad button is an optional part, so a layout without one still claims.
  if (_adButtonRewardsX2)
    _adButtonRewardsX2->SetState(RewardedAdButton::AdButtonState::Disabled_Ad_Available);
  _rewardPopup->OnClickClaim();
}

}  // namespace Pelorix
