/*
 * Passes popup and scene loading events on to the GameBootstrapper as screen names. It lives
 * across scenes, so its listeners and its start-up flag outlast each switch.
 */
#include "framework/popups/popup_screen_name_updater.h"

#include "engine/engine.h"
#include "framework/bootstrap/game_bootstrapper.h"
#include "framework/popups/popup_manager.h"
#include "framework/scenes/scene_loader.h"

namespace Pelorix {

REGISTER_TYPE(PopupScreenNameUpdater);

void PopupScreenNameUpdater::Wake() { Owner().KeepAcrossScenes(); }

void PopupScreenNameUpdater::FirstFrame() {
  Listen(PopupManager::PopupOpened, &GameBootstrapper::SetPopupScreen);
  Listen(PopupManager::PopupClosed, &GameBootstrapper::PopupScreenClosed);
  Listen(SceneLoader::Instance()->OnSceneLoadingStateChanged,
         &PopupScreenNameUpdater::OnSceneLoadingStateChanged);
}

void PopupScreenNameUpdater::OnSceneLoadingStateChanged(SceneLoadingState state) {
  // Start-up names its own screens until its first scene switch has ended.
  if (state == SceneLoadingState::Done) _startUpIsOver = true;
  // In the first switch the flag is still false, so its TransitioningIn goes unreported; Done sets
  // it, and later switches are named.
  if (state == SceneLoadingState::TransitioningIn && _startUpIsOver)
    GameBootstrapper::SetScreen("Loading Screen");
}

}  // namespace Pelorix
