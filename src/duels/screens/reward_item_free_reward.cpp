/*
 * Gives a configured reward on request and presents it in a popup. Enabling looks the config up by
 * its id. ClaimReward then gives it through InventoryManager and passes the same reward, with the
 * packs that came out of it, to the RewardPopup. _claimingReward turns away a second claim while
 * one is under way.
 */
#include "duels/screens/reward_item_free_reward.h"

#include "duels/screens/reward_popup.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "framework/common/time_span_formatter.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_opener.h"
#include "gamedata/inventory/inventory_manager.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/time/time_manager.h"

namespace Pelorix {

constexpr double kClaimDelaySeconds = 0.1;

REGISTER_TYPE(RewardItemFreeReward);

void RewardItemFreeReward::Describe(Type<RewardItemFreeReward>& type) {
  type.Field("_rewardId", &RewardItemFreeReward::_rewardId)
      .Optional("_remainingTimeTimerLabel", &RewardItemFreeReward::_remainingTimeTimerLabel)
      .Action("ClaimReward", &RewardItemFreeReward::ClaimReward);
}

void RewardItemFreeReward::Enabling() {
  _rewardConfig = GameWrapper::Instance()->GetRewardConfig(_rewardId);
  _claimingReward = false;
}

void RewardItemFreeReward::Disabling() {
  _claimingReward = false;
  StopAllRoutines();
}

Task<> RewardItemFreeReward::ClaimReward() {
  if (_claimingReward || !_rewardConfig) co_return;
  _claimingReward = true;
  co_await RealSeconds(kClaimDelaySeconds);
  // The tile may be gone after the wait. Leaving here, before GiveRewards, means that nothing is
  // granted in that case.
  if (IsDestroyed()) co_return;

  // Held locally so that the popup shows the reward that was given, even if Enabling sets
  // _rewardConfig again meanwhile.
  const auto reward = _rewardConfig;
  const auto packs = InventoryManager::Instance()->GiveRewards(reward, "FreeReward", "Reward");
  if (const Ref<Popup> popup = Owner().Get<PopupOpener>()->OpenPopup(true)) {
    co_await popup->Owner().Get<RewardPopup>()->LoadRewards(reward, packs);
  }
  _claimingReward = false;
}

Routine RewardItemFreeReward::TimeLeftTimer(double timeLeft) {
  // With no time left, neither the label nor the content is touched.
  if (timeLeft <= 0) co_return;
  co_await TimeManager::CountDownTo(
      TimeManager::TimeNow() + TimeSpan::FromSeconds(timeLeft), [this](TimeSpan left) {
        _remainingTimeTimerLabel->SetText(TimeSpanFormatter::TimeSpanToCountdownText(left));
      });
  RefreshContent();
}

}  // namespace Pelorix
