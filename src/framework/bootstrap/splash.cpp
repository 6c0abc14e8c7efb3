/*
 * Follows the bootstrapper's state from the splash scene. At LateInitialization it checks the
 * terms of service and, if they are agreed to, starts the second stage; at InitializationDone it
 * switches to the next scene.
 */
#include "framework/bootstrap/splash.h"

#include "engine/engine.h"
#include "framework/bootstrap/game_bootstrapper.h"
#include "framework/privacy/privacy_manager.h"
#include "framework/scenes/scene_loader.h"

namespace Pelorix {

REGISTER_TYPE(Splash);

void Splash::FirstFrame() {
  GameBootstrapper::SetScreen("Splash");
  const auto bootstrapper = GameBootstrapper::Instance();
  const BootstrapState state = bootstrapper->CurrentBootstrapState();
  // When start-up is already done no further change would arrive, so it moves on at once.
  if (state == BootstrapState::InitializationDone) return ContinueToNextScene();
  // Subscribed before the first stage is started, so that none of its state changes is missed.
  Listen(bootstrapper->OnBootstrapStateChanged, &Splash::OnBootstrapStateChanged);
  if (state == BootstrapState::Uninitialized) bootstrapper->Start(bootstrapper->InitializePreTOS());
}

void Splash::OnBootstrapStateChanged(BootstrapState state) {
  if (state == BootstrapState::LateInitialization) CheckForTOS();
  if (state != BootstrapState::InitializationDone) return;
  GameBootstrapper::Instance()->OnBootstrapStateChanged.Unsubscribe(this, &Splash::OnBootstrapStateChanged);
  ContinueToNextScene();
}

// Without agreement the start-up rests in LateInitialization until the second stage is started.
void Splash::CheckForTOS() {
  if (PrivacyManager::Instance()->TOSAgreed()) return StartSecondStage();
  GameBootstrapper::SetScreen("TOS");
  OnTOSNotAgreed.Raise();
}

void Splash::StartSecondStage() {
  const auto bootstrapper = GameBootstrapper::Instance();
  // Runs on the bootstrapper, so the routine does not depend on the splash component.
  bootstrapper->Start(bootstrapper->InitializePostTOS());
}

void Splash::ContinueToNextScene() { SceneLoader::Instance()->Start(SwitchTo("MainMenu")); }

Routine Splash::SwitchTo(std::string scene) {
  return SceneLoader::Instance()->LoadSceneAsync(scene, {GameBootstrapper::Instance()->Splash()}, scene, 0,
                                                 TransitionType::Crossfade, TransitionType::Crossfade);
}

}  // namespace Pelorix
