/*
 * Decides whether a page is open to the player and tells listeners when that may have changed. An
 * answer forced through SetIsAvailable wins over the computed one from then on. The level,
 * tutorial and trophy road events carry no answer themselves: they raise MenuAvailabilityUpdated,
 * and listeners are expected to call IsAvailable again.
 */
#include "menus/hub/menu_base.h"

#include "engine/engine.h"
#include "framework/tutorial/tutorial_manager.h"
#include "gamedata/presentation/menu_config_scriptable.h"
#include "gamedata/profile/player_profile_manager.h"
#include "gamedata/registry/game_wrapper.h"
#include "menus/hub/menu_handler.h"
#include "progression/trophyroad/trophy_road_config_scriptable.h"
#include "progression/trophyroad/trophy_road_manager.h"

namespace Pelorix {

REGISTER_TYPE(MenuBase);

void MenuBase::Describe(Type<MenuBase>& type) {
  type.Field("menuId", &MenuBase::menuId).Field("lockScreen", &MenuBase::lockScreen);
}

bool MenuBase::IsReachable(MenuIds menu) {
  const auto* access = Config<MenuConfigScriptable>()->GetMenuAccess(menu);
  // A menu without a config entry counts as unreachable.
  return access && access->inUse && !PlayerProfileManager::Instance()->IsMenuLockedByProgress(menu);
}

bool MenuBase::IsAvailable() {
  if (_forcedAvailability) return *_forcedAvailability;
  const bool available = IsReachable(menuId);
  // Moved to the end of its siblings, so that it is drawn over the page's other content.
  lockScreen->SetAsLastSibling();
  lockScreen->SetActive(!available);
  return available;
}

void MenuBase::SetIsAvailable(bool isAvailable) {
  _forcedAvailability = isAvailable;
  MenuAvailabilityUpdated.Raise(menuId);
}

void MenuBase::FirstFrame() {
  Listen(TutorialManager::OnTutorialChanged, &MenuBase::OnTutorialUpdated);
  Listen(PlayerProfileManager::OnPlayerLevelUpdated, &MenuBase::OnPlayerLevelUpdated);
  Listen(MenuHandler::OnMenuAvailabilityChanged, &MenuBase::UpdateAvailability);
  Listen(TrophyRoadManager::OnTrophyRoadRewardClaimed,
         [this](int id, const auto&, const auto&) { OnTrophyRoadRewardClaimed(id); });
  // Called for its side effect, the update of the lock screen; the result is dropped.
  Listen(PlayerProfileManager::OnTrophiesUpdatedVisuals, &MenuBase::IsAvailable);
  // IsAvailable leaves the lock screen alone when the answer was forced, so a page forced shut
  // before its first frame gets its lock screen here.
  if (!IsAvailable()) lockScreen->SetActive(true);
}

void MenuBase::UpdateAvailability(MenuIds menu, bool availability) {
  if (menu == menuId) SetIsAvailable(availability);
}

void MenuBase::OnTutorialUpdated() {
  const auto* access = Config<MenuConfigScriptable>()->GetMenuAccess(menuId);
  if (_forcedAvailability || !access) return;
  if (access->tutorialStateRequirement == CurrentTutorialStage()) MenuAvailabilityUpdated.Raise(menuId);
}

void MenuBase::OnTrophyRoadRewardClaimed(int id) {
  const auto* step = Config<TrophyRoadConfigScriptable>()->TryGetRewardInfo(id);
  // The reward's game mode is not compared with this page. The event merely asks for another look,
  // so raising it for an unaffected page changes no answer.
  if (step && step->rewardType == TrophyRoadRewardType::UnlockGameMode) MenuAvailabilityUpdated.Raise(menuId);
}

}  // namespace Pelorix
