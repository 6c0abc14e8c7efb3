#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "framework/tutorial/tutorial_step_ids.h"

namespace Pelorix {

// Highlights an item when a stage comes, and moves the tutorial on when the item is tapped.
class TutorialHighlighter final : public Component {
 public:
  static void Describe(Type<TutorialHighlighter>& type);

  // With None for `nextStepId` the tap leaves the stage alone.
  void Setup(TutorialStepIds stepId, TutorialStepIds nextStepId, const Ref<SceneObject>& item,
             std::function<void()> extraAction = nullptr, std::vector<Ref<SceneObject>> extraHighlights = {});

 private:
  void Enabling() override;
  void Disabling() override { _waiting.Cancel(); }

  void HighlightOrWait();
  void Highlight();

  TutorialStepIds _stepId = TutorialStepIds::None;
  TutorialStepIds _nextStepOnClick = TutorialStepIds::None;
  Ref<SceneObject> _highlightedItem;
  std::vector<Ref<SceneObject>> _extraHighlights;
  std::function<void()> _extraAction;
  Subscription _waiting;
};

}  // namespace Pelorix
