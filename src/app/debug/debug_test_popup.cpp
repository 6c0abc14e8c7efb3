/*
 * The click runs as a coroutine that looks up the reward configured for DailyMission1 and waits
 * while it is given and shown.
 */
#include "app/debug/debug_test_popup.h"

#include "app/debug/debug_source.h"
#include "engine/engine.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_opener.h"
#include "gamedata/registry/game_wrapper.h"
#include "progression/metapopups/show_rewards.h"

namespace Pelorix {

REGISTER_TYPE(DebugTestPopup);

void DebugTestPopup::Describe(Type<DebugTestPopup>& type) {
  type.Action("OnClick", &DebugTestPopup::OnClick);
}

Task<> DebugTestPopup::OnClick() const {
  const auto reward = GameWrapper::Instance()->GetRewardConfig(RewardIds::DailyMission1);
  // The reward is a local of this coroutine, so it stays alive until the await is over.
  co_await GiveAndShowRewards(Owner().Get<PopupOpener>(), reward, kDebugSource, kDebugSource);
}

}  // namespace Pelorix
