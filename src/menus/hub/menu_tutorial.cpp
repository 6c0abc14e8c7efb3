/*
 * Turns the action configured in a tutorial step into a call to the part of the game that performs
 * it. Menus are requested through MenuHandler, whose initialized flag also answers whether the
 * menus are ready.
 */
#include "menus/hub/menu_tutorial.h"

#include "duels/playsequence/integration_manager.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "menus/hub/menu_handler.h"
#include "menus/hub/settings_button.h"
#include "menus/settings/settings_menu.h"
#include "progression/trophyroad/trophy_road_manager.h"

namespace Pelorix {

namespace {

void OpenTrophyRoad() {
  const auto road = TrophyRoadManager::Instance();
  // The step may come up while the road is already open, and then it is left as it is.
  if (!road->IsTrophyRoadOpen()) road->OpenTrophyRoad();
}

void OpenSettings() {
  // An existing settings menu is enough. Otherwise the button's own click handler opens it, as a
  // tap would; without a button nothing happens.
  if (Scenes::Find<SettingsMenu>()) return;
  if (const auto button = Scenes::Find<SettingsButton>()) button->OnClickSettings();
}

}  // namespace

REGISTER_TYPE(MenuTutorial);

bool MenuTutorial::AreMenusInitialized() const { return MenuHandler::Initialized(); }

void MenuTutorial::DoPopupAction(const TutorialStep& step) {
  switch (step.action) {
    case TutorialPopupActionType::None:
      break;
    case TutorialPopupActionType::GoToAMenu:
      MenuHandler::GoToMenu(step.ctaMenu);
      break;
    case TutorialPopupActionType::Play1P:
      IntegrationManager::Instance()->Play(true);
      break;
    case TutorialPopupActionType::Play2P:
      IntegrationManager::Instance()->Play2P(true);
      break;
    case TutorialPopupActionType::OpenTrophyRoad:
      OpenTrophyRoad();
      break;
    case TutorialPopupActionType::OpenSettings:
      OpenSettings();
      break;
  }
}

}  // namespace Pelorix
