#pragma once

#include "framework/tutorial/tutorial_base.h"

namespace Pelorix {

// Runs the tutorial's configured steps in the main menu.
class MenuTutorial final : public TutorialBase {
 private:
  bool AreMenusInitialized() const override;
  void DoPopupAction(const TutorialStep& step) override;
};

}  // namespace Pelorix
