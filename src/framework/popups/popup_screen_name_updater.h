#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

enum class SceneLoadingState : int;

// Reports popups and the loading screen as screens of their own.
class PopupScreenNameUpdater : public Component {
 private:
  void Wake() override;
  void FirstFrame() override;
  void OnSceneLoadingStateChanged(SceneLoadingState state);

  bool _startUpIsOver = false;
};

}  // namespace Pelorix
