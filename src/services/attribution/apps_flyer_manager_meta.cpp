/*
 * Turns events of the game into milestones for the attribution service. OnAwake subscribes to the
 * sources; their handlers check a threshold where there is one and call Reached, which waits for
 * the manager to be initialized and then calls SendPostbackEvent. That method skips a milestone
 * already recorded in _dataObject, so handlers may report the same one again and again. Loading
 * the record and starting the service are left to the base class.
 */
#include "services/attribution/apps_flyer_manager_meta.h"

#include <algorithm>

#include "duels/playsequence/integration_manager.h"
#include "engine/engine.h"
#include "framework/savegame/save_game_manager.h"
#include "framework/tutorial/tutorial_manager.h"
#include "gamedata/inventory/inventory_manager.h"
#include "gamedata/profile/player_profile_manager.h"
#include "gamedata/registry/game_wrapper.h"
#include "menus/ads/ads_manager.h"
#include "menus/inventory/inventory_menu.h"
#include "progression/quests/daily_quest_manager.h"
#include "progression/trophyroad/trophy_road_config_scriptable.h"
#include "progression/trophyroad/trophy_road_manager.h"
#include "services/sessions/session_manager.h"

namespace Pelorix {
namespace {

using Milestone = AppsflyerPostbackEvents;
using Tag = const std::string&;

// These three counts are lower bounds, so a milestone missed at the exact count is still reported
// at a higher one.
constexpr int kSessionsToReport = 3;
constexpr int kUpgradesToReport = 2;
constexpr int kGamesToReport = 10;
constexpr ItemIds kStarterRods[] = {ItemIds::Item1, ItemIds::Item2, ItemIds::Item3};
// Before this step the player equips only what the tutorial asks for.
constexpr TutorialStepIds kFreeChoiceStep = TutorialStepIds::Step23;
// Earlier than the tutorial's own last step.
constexpr TutorialStepIds kCompletedStep = TutorialStepIds::Step25;

}  // namespace

REGISTER_TYPE(AppsFlyerManagerMeta);

void AppsFlyerManagerMeta::OnAwake() {
  using Self = AppsFlyerManagerMeta;
  // Subscribing here, and not in InitializeManager, catches events raised during start-up; Reached
  // holds them until the record is loaded.
  Listen(SessionManager::OnPlayerRetained, &Self::OnPlayerRetained);
  Listen(SessionManager::OnSessionStarted, &Self::OnSessionStarted);
  // The lambdas here and below drop the arguments that the handlers have no use for.
  Listen(InventoryManager::OnItemLevelChanged,
         [this](ItemIds item, int, int, int, Tag, Tag, ItemTypes itemType) {
           OnItemLevelChanged(item, itemType);
         });
  Listen(DailyQuestManager::OnBigRewardClaimed, [this] { Reached(Milestone::ClaimMegaReward); });
  Listen(InventoryMenu::ItemAssigned, &Self::OnItemAssigned);
  Listen(IntegrationManager::OnGameStart, &Self::OnGameStart);
  Listen(TrophyRoadManager::OnTrophyRoadRewardClaimed,
         [this](int stepId, Tag, Tag) { OnTrophyRoadRewardClaimed(stepId); });
  Listen(TutorialManager::OnTutorialChanged,
         [this](TutorialStepIds stage, TutorialStepIds, Tag, Tag) { OnTutorialChanged(stage); });
  Listen(AdsManager::OnRewardedAdDisplayStarted, [this] { Reached(Milestone::AdDisplayed); });
  Listen(AdsManager::OnRewardedAdClicked, [this] { Reached(Milestone::AdClicked); });
  AppsFlyerManager::OnAwake();
}

Routine AppsFlyerManagerMeta::InitializeManager() {
  co_await UntilInitialized<SessionManager>();
  // The base part loads _dataObject and ends the initialization, which the tutorial check after it
  // depends on.
  co_await AppsFlyerManager::InitializeManager();
  // The tutorial may have ended in a run that could not report it.
  OnTutorialChanged(CurrentTutorialStage());
}

void AppsFlyerManagerMeta::OnPlayerRetained(int day) {
  // Only the exact day counts: day 2 or day 8 reports nothing.
  if (day == 1) Reached(Milestone::Retained1);
  if (day == 3) Reached(Milestone::Retained3);
  if (day == 7) Reached(Milestone::Retained7);
}

void AppsFlyerManagerMeta::OnSessionStarted(int sessionNumber) {
  // Session 2 reports nothing; session 3 does, and so does session 4, in case the service was not
  // started during session 3.
  if (sessionNumber >= kSessionsToReport) Reached(Milestone::SessionStarted);
}

void AppsFlyerManagerMeta::OnItemLevelChanged(ItemIds item, ItemTypes itemType) {
  // A skill item's change leads to neither milestone below.
  if (itemType == ItemTypes::SkillItem) return;
  if (InventoryManager::Instance()->GetTotalNumberOfUpgrades() >= kUpgradesToReport)
    Reached(Milestone::ItemUpgraded);
  // Checked apart from the upgrades, so one change can reach both milestones: with a total of 2
  // upgrades and an item that is no starter rod, both are reported.
  if (std::ranges::count(kStarterRods, item) == 0) Reached(Milestone::UnlockedItem);
}

void AppsFlyerManagerMeta::OnItemAssigned() {
  // Steps compare by their enum numbers, so the order of those numbers must follow the course of
  // the tutorial.
  if (CurrentTutorialStage() >= kFreeChoiceStep) Reached(Milestone::ItemAssigned);
}

void AppsFlyerManagerMeta::OnGameStart() {
  // With 9 games started nothing is reported; with 10 or more it is.
  if (PlayerProfileManager::Instance()->GamesStarted() >= kGamesToReport) Reached(Milestone::PlayGames);
}

void AppsFlyerManagerMeta::OnTrophyRoadRewardClaimed(int stepId) {
  const TrophyRoadRewardInfo* step = Config<TrophyRoadConfigScriptable>()->TryGetRewardInfo(stepId);
  // A null step is passed over, as is a reward of any other type.
  if (step && step->rewardType == TrophyRoadRewardType::UnlockStage) Reached(Milestone::UnlockStage);
}

void AppsFlyerManagerMeta::OnTutorialChanged(TutorialStepIds stage) {
  // Also called at the end of InitializeManager with the current stage, so a tutorial finished
  // earlier counts too.
  if (stage >= kCompletedStep) Reached(Milestone::TutorialCompleted);
}

void AppsFlyerManagerMeta::Reached(Milestone milestone) {
  // The milestone is captured by value, because the callback may run long after this call has
  // returned.
  Start(WaitToInitialize([this, milestone] { SendPostbackEvent(milestone, {}); }));
}

// The function is taken by value so that the coroutine keeps its own copy across the wait; a
// reference could dangle by then.
Routine AppsFlyerManagerMeta::WaitToInitialize(std::function<void()> invokeAfterInit) {
  co_await UntilInitialized<AppsFlyerManager>();
  if (invokeAfterInit) invokeAfterInit();
}

void AppsFlyerManagerMeta::SendPostbackEvent(Milestone eventName, const AppsFlyerBackEnd::Values& data) {
  // Unrecorded, so that a later run can still send it.
  if (!AppsFlyerStarted()) return;
  const std::string name = EnumName(eventName);
  // Compares names, since names are what the save file holds: renaming an enum member would make
  // its milestone count as unsent.
  if (std::ranges::count(_dataObject->SentPostbackEvents, name) > 0) return;
  AppsFlyerBackEnd::SendEvent(name, data);
  // Recorded and saved right after the sending, so that neither this run nor a later one sends it
  // again.
  _dataObject->SentPostbackEvents.push_back(name);
  SaveGameManager::Instance()->SaveGame(TESSEL_SAVE_FILE_NAME);
}

}  // namespace Pelorix
