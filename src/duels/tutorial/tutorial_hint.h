#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/tutorial/tutorial_step_ids.h"

namespace Pelorix {

class Button;

// Shows a pointer on the control that it is placed in, during some stages of the tutorial. It serves where
// the driver's own finger does not: on controls that move, or come and go within a stage.
class TutorialHint final : public Component {
 public:
  static void Describe(Type<TutorialHint>& type);

 private:
  void Enabling() override { Frame(); }
  void Frame() override;

  bool IsDue() const;

  Ref<SceneObject> _pointer;
  std::vector<TutorialStepIds> _steps;
  // It shows either only while the control that it is in is highlighted, or only while nothing is.
  bool _duringHighlight = false;
  // It waits for the first of these to be interactable, and gives way when the second is.
  Ref<Button> _button;
  Ref<Button> _nextButton;
};

}  // namespace Pelorix
