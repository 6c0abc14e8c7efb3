/*
 * Shows the result from the daily league manager's record, together with the reward handed to
 * Setup, which is kept for the click. The first click reports the result as seen, and then either
 * grants the kept reward or closes the popup when there is none.
 */
#include "progression/league/daily_league_end_popup.h"

#include "duels/screens/reward_popup.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/localization/localization_manager.h"
#include "framework/popups/popup.h"
#include "gamedata/inventory/inventory_manager.h"
#include "progression/league/daily_league_manager.h"

namespace Pelorix {

REGISTER_TYPE(DailyLeagueEndPopup);

void DailyLeagueEndPopup::Describe(Type<DailyLeagueEndPopup>& type) {
  type.Base<LeagueTableView>()
      .Field("_playerPlacementLabel", &DailyLeagueEndPopup::_playerPlacementLabel)
      .Field("_okButtonLabel", &DailyLeagueEndPopup::_okButtonLabel)
      .Field("_okButton", &DailyLeagueEndPopup::_okButton)
      .Field("_popup", &DailyLeagueEndPopup::_popup)
      .Field("_rewardPopup", &DailyLeagueEndPopup::_rewardPopup)
      .Field("_noRewardNote", &DailyLeagueEndPopup::_noRewardNote)
      .Action("OnClickClaim", &DailyLeagueEndPopup::OnClickClaim);
}

const SimulatedLeague& DailyLeagueEndPopup::ShownLeague() const { return *DailyLeagueManager::Instance(); }

void DailyLeagueEndPopup::Setup(const Shared<RewardConfigScriptable>& reward) {
  _reward = reward;
  _playerPlacementLabel->SetText(FormatPattern(
      "{0}: {1}", {Localize("loc_yourplacement"), ShownLeague().Record().PlayerStats.placement}));
  CreateLeagueEntries();
  _okButtonLabel->SetKey(reward ? "loc_claim" : "loc_ok");
  _noRewardNote->SetActive(!reward);
  if (reward) _rewardPopup->LoadRewards(reward, {});
}

void DailyLeagueEndPopup::OnClickClaim() {
  // The exchange sets the flag and returns its old value, so a second tap stops here and the
  // reward is granted once.
  if (std::exchange(_claimed, true)) return;
  _okButton->SetInteractable(false);
  // This can start the next tournament and so replace the table. What is granted below is the
  // reward kept since Setup, not one looked up in the record again.
  DailyLeagueManager::Instance()->DailyLeagueResultClosed();
  if (!_reward) return _popup->Destroy();
  InventoryManager::Instance()->GiveRewards(_reward, "Profile", "LevelUp");
  _rewardPopup->OnClickClaim();
}

}  // namespace Pelorix
