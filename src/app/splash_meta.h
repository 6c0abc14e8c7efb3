#pragma once

#include <string>

#include "framework/bootstrap/splash.h"

namespace Pelorix {

// The game's splash driver: stores the player's agreement, and ends start-up in the tutorial or the main
// menu.
class SplashMeta : public Splash {
 public:
  // When set, start-up ends in this scene instead.
  static inline std::string RequestedScene;

 private:
  void Enabling() override;
  void ContinueToNextScene() override;
  void OnTosAgreed() override;

  static Routine LoadFirstScene();
  static Routine LoadTutorialScenes();
  static Routine LoadMenus();
  static Routine LoadRequestedScene();
  static Routine FinishStartUpAfter(Routine loading);
};

}  // namespace Pelorix
