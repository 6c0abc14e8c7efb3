/*
 * Fills the entry of one quest: Setup shows the part for its status, connects the buttons, and
 * sets the texts, the bar, the reward and the icon. Progress and status are passed in and not
 * followed afterwards, so a change shows only after another Setup. The entry keeps the quest's id,
 * with which a click on claim goes to DailyQuestManager.
 */
#include "progression/quests/daily_quest_ui_handler.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/savegame/static_write.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/registry/show_icon.h"
#include "menus/ads/rewarded_ad_button.h"
#include "menus/hub/menu_handler.h"
#include "menus/inventory/optional_parts.h"
#include "progression/quests/daily_quest_reward_ui_handler.h"

namespace Pelorix {

REGISTER_TYPE(DailyQuestUIHandler);

void DailyQuestUIHandler::Describe(Type<DailyQuestUIHandler>& type) {
  type.Field("_go", &DailyQuestUIHandler::_go)
      .Field("_claim", &DailyQuestUIHandler::_claim)
      .Field("_claimed", &DailyQuestUIHandler::_claimed)
      .Optional("_reroll", &DailyQuestUIHandler::_reroll)
      .Optional("_rerollTimer", &DailyQuestUIHandler::_rerollTimer)
      .Optional("_rerollTimerText", &DailyQuestUIHandler::_rerollTimerText)
      .Optional("_buttonReroll", &DailyQuestUIHandler::_buttonReroll)
      .Field("_buttonClaim", &DailyQuestUIHandler::_buttonClaim)
      .Field("_buttonGo", &DailyQuestUIHandler::_buttonGo)
      .Field("_description", &DailyQuestUIHandler::_description)
      .Field("_progressText", &DailyQuestUIHandler::_progressText)
      .Field("_progressFillbar", &DailyQuestUIHandler::_progressFillbar)
      .Field("_questIcon", &DailyQuestUIHandler::_questIcon)
      .Field("_activeBackground", &DailyQuestUIHandler::_activeBackground)
      .Field("_inactiveBackground", &DailyQuestUIHandler::_inactiveBackground)
      .Field("_activeDividers", &DailyQuestUIHandler::_activeDividers)
      .Field("_inactiveDividers", &DailyQuestUIHandler::_inactiveDividers)
      .Field("_rewardUIHandler", &DailyQuestUIHandler::_rewardUIHandler);
}

void DailyQuestUIHandler::Setup(const DailyQuest& quest, int currentProgression,
                                DailyQuestRewardStatus status) {
  const bool isClaimed = status == DailyQuestRewardStatus::Claimed;
  // The claim listener reads this at the click, so it claims the quest of the latest Setup.
  _questId = quest.Id;
  _rerollActive = false;
  // The three status tests exclude each other, so just one of these parts is shown.
  _go->SetActive(status == DailyQuestRewardStatus::Unclaimable);
  _claim->SetActive(status == DailyQuestRewardStatus::Claimable);
  _claimed->SetActive(isClaimed);
  // The reroll parts start hidden whatever the status is.
  ShowPart(_reroll, false);
  ShowPart(_rerollTimer, false);
  ToggleActiveBackground(!isClaimed);
  // The menu is copied into the listener, because the quest is a reference that may not outlive
  // this call.
  Listen(_buttonGo->OnClick, [menu = quest.GoMenu] { MenuHandler::GoToMenu(menu); });
  Listen(_buttonClaim->OnClick,
         [this] { DailyQuestManager::Instance()->ClaimQuest(_questId, "UI", "Claim"); });
  // The reroll button is optional, so a layout may leave it out.
  if (_buttonReroll) Listen(_buttonReroll->GetButton()->OnClick, &DailyQuestUIHandler::RerollClicked);

  const int cap = quest.ProgressionCap;
  // A claimed quest shows as full whatever progress was passed in. Otherwise the value is held
  // between 0 and the cap, so 12 of 10 reads as 10/10.
  const int progress = isClaimed ? cap : Clamp(currentProgression, 0, cap);
  // The goal is filled into the description: with a cap of 5, "{x}" becomes "5".
  _description->SetText(ReplaceAll(quest.Description, "{x}", ToText(cap)));
  _progressText->SetText(fmt::format("{}/{}", progress, cap));
  // The casts keep the fraction, so 3 of 4 fills 0.75 of the bar where whole numbers would give 0.
  // A cap of 0 shows a full bar and avoids a division by zero.
  _progressFillbar->SetFillAmount(cap > 0 ? static_cast<float>(progress) / static_cast<float>(cap) : 1);
  _rewardUIHandler->Setup(quest.RewardId);
  // Not awaited, so the rest of the entry is ready before the icon has loaded.
  GetQuestIcon(quest.progressionId);
}

// Active and inactive parts are switched as opposites, so the two looks never show together. Setup
// uses the inactive look for claimed quests.
void DailyQuestUIHandler::ToggleActiveBackground(bool active) const {
  _activeBackground->SetActive(active);
  _inactiveBackground->SetActive(!active);
  for (const auto& divider : _activeDividers) divider->SetActive(active);
  for (const auto& divider : _inactiveDividers) divider->SetActive(!active);
}

Task<> DailyQuestUIHandler::GetQuestIcon(ProgressionIds progressionId) {
  const bool found =
      co_await ShowIcon(_questIcon, GameWrapper::Instance()->GetDailyQuestIconAsync(progressionId));
  // Tested after the wait, during which the image may have gone. It comes before the test of
  // found, so a lost image gets its own report, with the progression id, whatever ShowIcon
  // returned.
  if (!_questIcon) {
    StaticWrite::ReportBrokenAsync(fmt::format("Quest Quest Icon Sprite Null for {}", progressionId));
  } else if (!found) {
    StaticWrite::ReportBrokenAsync("Quest Quest Icon Null");
  }
}

}  // namespace Pelorix
