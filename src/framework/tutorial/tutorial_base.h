#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/tutorial/tutorial_config_scriptable.h"

namespace Pelorix {

class PopupOpener;

// Runs the configured TutorialStep of each stage as that stage begins: its popup, its action, and the move to
// its next stage. A class that knows the menus and the game's features derives from it.
class TutorialBase : public Component {
 public:
  static void Describe(Type<TutorialBase>& type);

 protected:
  // `lastStep` equals the step's own stage when the game was restarted there.
  virtual void DoTutorial(const TutorialStep& step, TutorialStepIds lastStep);

 private:
  virtual bool AreMenusInitialized() const = 0;
  virtual void DoPopupAction(const TutorialStep& step) = 0;

  void FirstFrame() override { Start(FollowTutorial()); }

  Routine FollowTutorial();
  void ListenToTutorialChange(TutorialStepIds currentStage, TutorialStepIds oldStage, const std::string& from,
                              const std::string& fromId);
  Routine WaitForPopupsToBeClosedFully(TutorialStep step, TutorialStepIds oldStage);
  Routine WaitForMenusToInit(TutorialStep step, TutorialStepIds oldStage);

  Ref<PopupOpener> _tutorialPopup;
};

}  // namespace Pelorix
