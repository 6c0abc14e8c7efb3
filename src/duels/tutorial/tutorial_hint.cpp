/*
 * Each frame this shows or hides the pointer, which needs every test in IsDue to pass: the stage,
 * the buttons, the popup and the highlight.
 */
#include "duels/tutorial/tutorial_hint.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "framework/highlight/highlighter.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_manager.h"
#include "framework/tutorial/tutorial_manager.h"

namespace Pelorix {

REGISTER_TYPE(TutorialHint);

void TutorialHint::Describe(Type<TutorialHint>& type) {
  type.Field("_pointer", &TutorialHint::_pointer)
      .Field("_steps", &TutorialHint::_steps)
      .Field("_duringHighlight", &TutorialHint::_duringHighlight)
      .Optional("_button", &TutorialHint::_button)
      .Optional("_nextButton", &TutorialHint::_nextButton);
}

void TutorialHint::Frame() { _pointer->SetActive(IsDue()); }

bool TutorialHint::IsDue() const {
  if (!TutorialManager::IsInitialized() || std::ranges::count(_steps, CurrentTutorialStage()) == 0)
    return false;
  // A button that is not set puts no condition on the pointer.
  if ((_button && !_button->IsInteractable()) || (_nextButton && _nextButton->IsInteractable())) return false;
  const Ref<Popup> popup = PopupManager::Instance()->GetActivePopup();
  // An open popup silences the hints outside it, while those on its own controls go on.
  if (popup && !Owner().IsInside(popup->Owner())) return false;
  // Without the flag, a highlight on anything at all hides the pointer.
  return _duringHighlight ? Highlighter::IsHighlighted(Owner()) : !Highlighter::IsHighlighting();
}

}  // namespace Pelorix
