#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

enum class BootstrapState : int;

// Drives start-up from the splash scene: holds it at the terms of service, and then moves on to the main
// menu.
class Splash : public Component {
 public:
  static inline Event<> OnTOSNotAgreed;

 protected:
  virtual void ContinueToNextScene();
  virtual void OnTosAgreed() {}

  static void StartSecondStage();
  // The scene switch from the splash scene. Run it on the scene loader, which outlives this component.
  static Routine SwitchTo(std::string scene);

 private:
  void FirstFrame() override;
  void OnBootstrapStateChanged(BootstrapState state);
  static void CheckForTOS();
};

}  // namespace Pelorix
