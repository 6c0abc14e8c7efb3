/*
 * Adds the popup scene to the running one on the first frame, unless it is loaded already, and
 * holds its activation until loading reaches the ready mark.
 */
#include "framework/popups/popup_scene_loader.h"

#include "engine/engine.h"
#include "engine/scene/scenes.h"

namespace Pelorix {

REGISTER_TYPE(PopupSceneLoader);

void PopupSceneLoader::FirstFrame() {
  if (!Scenes::IsLoaded(POPUP_SCENE)) Start(Load());
}

Routine PopupSceneLoader::Load() {
  const SceneOperation load = Scenes::LoadAdditive(POPUP_SCENE);
  load.HoldActivation(true);
  co_await Until([load] { return load.Progress() >= SceneOperation::kReadyProgress; });
  load.HoldActivation(false);
}

}  // namespace Pelorix
