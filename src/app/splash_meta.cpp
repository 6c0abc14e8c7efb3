/*
 * Takes start-up from the player's agreement to its last scene. The agreement is stored and the
 * second stage begun; later one loading routine is picked, for a requested scene, the tutorial or
 * the menus. FinishStartUpAfter() wraps the pick, so every path ends with the same closing steps.
 */
#include "app/splash_meta.h"

#include "duels/playsequence/integration_config_scriptable.h"
#include "duels/playsequence/integration_manager.h"
#include "duels/playsequence/scene_names.h"
#include "engine/engine.h"
#include "framework/bootstrap/game_bootstrapper.h"
#include "framework/privacy/privacy_manager.h"
#include "framework/scenes/loading_screen_script.h"
#include "framework/scenes/scene_loader.h"
#include "framework/tutorial/tutorial_config_scriptable.h"
#include "framework/tutorial/tutorial_manager.h"
#include "gamedata/registry/game_wrapper.h"

namespace Pelorix {

REGISTER_TYPE(SplashMeta);

void SplashMeta::Enabling() {
  ListenWhileEnabled(LoadingScreenScript::OnPlayerAgreedTOS, &SplashMeta::OnTosAgreed);
}

void SplashMeta::OnTosAgreed() {
  PrivacyManager::Instance()->SetTOSAgreed(true);
  StartSecondStage();
}

void SplashMeta::ContinueToNextScene() {
  GameBootstrapper::SetCurrentLoadingStatus(GameBootstrapper::GameLoadingStatus::NextScene);
  // The SceneLoader runs the routine, so it is not tied to this component while scenes change.
  SceneLoader::Instance()->Start(FinishStartUpAfter(LoadFirstScene()));
}

Routine SplashMeta::LoadFirstScene() {
  if (!RequestedScene.empty()) return LoadRequestedScene();
  // The comparison is strict: with a step of 3, stages 0 to 2 lead to the tutorial and stage 3 to
  // the menus.
  const bool inTutorial = CurrentTutorialStage() < Config<TutorialConfigScriptable>()->GameplayTutorialStep;
  return inTutorial ? LoadTutorialScenes() : LoadMenus();
}

Routine SplashMeta::LoadTutorialScenes() {
  co_await SceneLoader::LoadScenesAdditive(Config<IntegrationConfigScriptable>()->ExtraTutorialSceneNames);
  co_await IntegrationManager::Instance()->LoadTutorial(true);
}

Routine SplashMeta::LoadMenus() {
  GameBootstrapper::SetScreen("Loading Menu");
  // The extra scenes are loaded before the switch, so they are in place when the main menu takes
  // over.
  co_await SceneLoader::LoadScenesAdditive(Config<IntegrationConfigScriptable>()->MainMenuSceneNames);
  co_await SwitchTo(kMainMenuScene);
}

Routine SplashMeta::LoadRequestedScene() {
  GameBootstrapper::SetScreen(RequestedScene);
  co_await SwitchTo(RequestedScene);
}

// The routine is taken by value, which keeps it alive in this one's frame during the wait. Only
// after it ends is loading marked as done and the managers unloaded.
Routine SplashMeta::FinishStartUpAfter(Routine loading) {
  co_await loading;
  GameBootstrapper::SetCurrentLoadingStatus(GameBootstrapper::GameLoadingStatus::Done);
  GameBootstrapper::Instance()->UnloadManagers();
}

}  // namespace Pelorix
