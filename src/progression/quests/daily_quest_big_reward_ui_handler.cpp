/*
 * Shows the reward for the whole set: its status, the matching chest, the number of quests claimed
 * and the time until the period ends. Setup reads all of this anew from DailyQuestManager, so it
 * can be called whenever something has changed. A click on claim does so itself.
 */
#include "progression/quests/daily_quest_big_reward_ui_handler.h"

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "framework/common/time_span_formatter.h"
#include "gamedata/time/time_manager.h"
#include "progression/quests/daily_quest_manager.h"

namespace Pelorix {

REGISTER_TYPE(DailyQuestBigRewardUIHandler);

void DailyQuestBigRewardUIHandler::Describe(Type<DailyQuestBigRewardUIHandler>& type) {
  using Self = DailyQuestBigRewardUIHandler;
  type.Field("_timerText", &Self::_timerText)
      .Field("_unclaimedText", &Self::_unclaimedText)
      .Field("_unclaimed", &Self::_unclaimed)
      .Field("_claimed", &Self::_claimed)
      .Field("_claimable", &Self::_claimable)
      .Field("_claimedChest", &Self::_claimedChest)
      .Field("_unclaimedChest", &Self::_unclaimedChest)
      .Action("OnClickClaimReward", &Self::OnClickClaimReward);
}

void DailyQuestBigRewardUIHandler::Setup() {
  using enum DailyQuestRewardStatus;
  const Ref<DailyQuestManager> quests = DailyQuestManager::Instance();
  // Setup may run many times. Without the stop, an older countdown would go on writing to the same
  // text.
  _countdown.Stop();
  _countdown = Start(CountDown(quests->GetDailyQuestsEndTime()));

  const DailyQuestRewardStatus status = quests->GetBigRewardStatus();
  _unclaimed->SetActive(status == Unclaimable);
  _claimable->SetActive(status == Claimable);
  _claimed->SetActive(status == Claimed);
  _claimedChest->SetActive(status == Claimed);
  // The unclaimed chest stands for both Unclaimable and Claimable, so one of the two chests is
  // always shown.
  _unclaimedChest->SetActive(status != Claimed);
  // Counts claimed quests, not finished ones: of three quests with one claimed and one claimable,
  // the text says 1/3.
  _unclaimedText->SetText(
      fmt::format("Completed\n{}/{}", quests->CountQuests(Claimed), Count(quests->GetDailyQuests())));
}

Routine DailyQuestBigRewardUIHandler::CountDown(DateTime end) {
  co_await TimeManager::CountDownTo(
      end, [this](TimeSpan left) { _timerText->SetText(TimeSpanFormatter::TimeSpanToCountdownText(left)); });
}

void DailyQuestBigRewardUIHandler::OnClickClaimReward() {
  DailyQuestManager::Instance()->ClaimBigReward("UI", "UIonClick");
  // Runs whatever the claim returned, so the page shows the status that now holds.
  Setup();
}

}  // namespace Pelorix
