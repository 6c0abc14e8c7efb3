#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

// Loads the scene that holds the popup manager and its canvas.
class PopupSceneLoader : public Component {
 public:
  static constexpr const char* POPUP_SCENE = "Popup";

 private:
  void FirstFrame() override;
  static Routine Load();
};

}  // namespace Pelorix
