/*
 * Shows the two reward buttons once the tutorial has come far enough, and swaps the trophy boost's
 * label for a countdown while a boost is active. RefreshContent alone decides the look: it runs on
 * enabling, on each update of the boost time and when a countdown ends. It begins by stopping the
 * previous countdown, so that two of them don't write the same label.
 */
#include "menus/hub/main_menu_reward_button_handler.h"

#include "duels/playsequence/integration_manager.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/tutorial/tutorial_manager.h"
#include "gamedata/time/time_manager.h"

namespace Pelorix {

namespace {

// Compared with >=, so the step ids must stay declared in tutorial order.
constexpr TutorialStepIds kFirstStageWithRewards = TutorialStepIds::Step22;

// "2m 5s" or "45s"
std::string CountdownText(int seconds) {
  // The form changes at a full minute: 59 gives "59s", 60 gives "1m 0s". Minutes don't roll over
  // into hours, so 3725 gives "62m 5s".
  return seconds >= 60 ? fmt::format("{}m {}s", seconds / 60, seconds % 60) : fmt::format("{}s", seconds);
}

}  // namespace

REGISTER_TYPE(MainMenuRewardButtonHandler);

void MainMenuRewardButtonHandler::Describe(Type<MainMenuRewardButtonHandler>& type) {
  using Handler = MainMenuRewardButtonHandler;
  type.Field("_freeGiftsButton", &Handler::_freeGiftsButton)
      .Field("_trophyBoostButton", &Handler::_trophyBoostButton)
      .Field("_trophyBoostLabel", &Handler::_trophyBoostLabel)
      .Field("_trophyBoostRemainingTimeBackground", &Handler::_trophyBoostRemainingTimeBackground)
      .Field("_trophyBoostRemainingTimeIcon", &Handler::_trophyBoostRemainingTimeIcon)
      .Field("_trophyBoostRemainingTimeLabel", &Handler::_trophyBoostRemainingTimeLabel)
      .Action("TrophyBoostClicked", &Handler::TrophyBoostClicked)
      .Action("FreeGiftsClicked", &Handler::FreeGiftsClicked);
}

void MainMenuRewardButtonHandler::TrophyBoostClicked() { IntegrationManager::Instance()->ShowTrophyBoost(); }
void MainMenuRewardButtonHandler::FreeGiftsClicked() { IntegrationManager::Instance()->ShowFreeRewards(); }

void MainMenuRewardButtonHandler::Enabling() {
  ListenWhileEnabled(TimeManager::OnTrophyBoostTimeUpdated, &MainMenuRewardButtonHandler::RefreshContent);
  RefreshContent();
}

void MainMenuRewardButtonHandler::RefreshContent() {
  // Stands before the early return, so that no countdown goes on behind hidden buttons.
  _countdown.Stop();
  const bool offered = CurrentTutorialStage() >= kFirstStageWithRewards;
  _freeGiftsButton->Owner().SetActive(offered);
  _trophyBoostButton->Owner().SetActive(offered);
  if (!offered) return;

  const bool boosted = TimeManager::Instance()->IsTrophyBoostActive();
  _trophyBoostLabel->Owner().SetActive(!boosted);
  _trophyBoostRemainingTimeBackground->SetActive(boosted);
  _trophyBoostRemainingTimeIcon->SetActive(boosted);
  _trophyBoostRemainingTimeLabel->Owner().SetActive(boosted);
  if (boosted) _countdown = Start(CountDown());
}

Routine MainMenuRewardButtonHandler::CountDown() {
  co_await TimeManager::CountDownTo(TimeManager::Instance()->GetTrophyBoostEndTime(), [this](TimeSpan left) {
    _trophyBoostRemainingTimeLabel->SetText(CountdownText(RoundToInt(left.TotalSeconds())));
  });
  // Reads the boost's state again instead of assuming that it is over. If it is still active, a
  // new countdown starts towards the current end time.
  RefreshContent();
}

}  // namespace Pelorix
