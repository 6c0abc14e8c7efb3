/*
 * Waits for the tutorial to reach this component's stage, then gives its item to the shared
 * highlighter along with a click handler that clears the overlay, advances the stage and runs the
 * extra action. Setup and enabling both lead to HighlightOrWait, which highlights at once or
 * listens for stage changes until the component is disabled.
 */
#include "framework/tutorial/tutorial_highlighter.h"

#include "engine/reflect/type.h"
#include "framework/highlight/highlighter.h"
#include "framework/tutorial/tutorial_manager.h"

namespace Pelorix {

REGISTER_TYPE(TutorialHighlighter);

void TutorialHighlighter::Describe(Type<TutorialHighlighter>& type) {
  type.Field("_stepId", &TutorialHighlighter::_stepId)
      .Field("_nextStepOnClick", &TutorialHighlighter::_nextStepOnClick)
      .Optional("_highlightedItem", &TutorialHighlighter::_highlightedItem)
      .Field("_extraHighlights", &TutorialHighlighter::_extraHighlights);
}

void TutorialHighlighter::Setup(TutorialStepIds stepId, TutorialStepIds nextStepId,
                                const Ref<SceneObject>& item, std::function<void()> extraAction,
                                std::vector<Ref<SceneObject>> extraHighlights) {
  _stepId = stepId;
  _nextStepOnClick = nextStepId;
  _highlightedItem = item;
  _extraAction = std::move(extraAction);
  _extraHighlights = std::move(extraHighlights);
  HighlightOrWait();
}

void TutorialHighlighter::Enabling() { HighlightOrWait(); }

void TutorialHighlighter::HighlightOrWait() {
  if (_stepId == TutorialStepIds::None) return;
  if (CurrentTutorialStage() == _stepId) return Highlight();
  _waiting.Cancel();
  _waiting = Listen(TutorialManager::OnTutorialChanged, [this](TutorialStepIds stage, auto&&...) {
    // The subscription stays open after a match, so a tutorial that returns to this stage
    // highlights the item again.
    if (stage == _stepId && Owner().IsActiveInHierarchy()) Highlight();
  });
}

void TutorialHighlighter::Highlight() {
  // It holds copies: the item's own click handlers run first, and may destroy this component.
  auto onClick = [nextStep = _nextStepOnClick, extraAction = _extraAction] {
    // The overlay is cleared before the stage moves on, because a listener to that change may put
    // up the next highlight, which a later reset would remove.
    Highlighter::ResetHighlight();
    if (nextStep != TutorialStepIds::None) {
      TutorialManager::Instance()->SetTutorialStage(nextStep, "Tutorial", "Highlight");
    }
    if (extraAction) extraAction();
  };
  Highlighter::ResetHighlight();
  Highlighter::Instance()->HighlightItem(_highlightedItem, onClick, true, _extraHighlights);
}

}  // namespace Pelorix
