#include "app/splash_meta.h"

#include "engine/engine.h"
#include "framework/bootstrap/game_bootstrapper.h"
#include "framework/privacy/privacy_manager.h"
#include "framework/scenes/loading_screen_script.h"
#include "framework/scenes/scene_loader.h"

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
  SceneLoader::Instance()->Start(
      FinishStartUpAfter(RequestedScene.empty() ? LoadMenus() : LoadRequestedScene()));
}

Routine SplashMeta::LoadMenus() {
  GameBootstrapper::SetScreen("Loading Menu");
  co_await SwitchTo("MainMenu");
}

Routine SplashMeta::LoadRequestedScene() {
  GameBootstrapper::SetScreen(RequestedScene);
  co_await SwitchTo(RequestedScene);
}

Routine SplashMeta::FinishStartUpAfter(Routine loading) {
  co_await loading;
  GameBootstrapper::SetCurrentLoadingStatus(GameBootstrapper::GameLoadingStatus::Done);
  GameBootstrapper::Instance()->UnloadManagers();
}

}  // namespace Pelorix
