/*
 * Applies a tutorial state to one UI element: shown or hidden, interactable or not, pulsing,
 * highlighted. While enabled it can look its state up by stage and object id, one frame after
 * enabling or whenever the stage changes. SetState first stops what an earlier state started, so
 * pulses do not pile up, and the recorded scales are put back on stopping and on disabling.
 */
#include "framework/tutorial/tutorial_ui_object.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "framework/highlight/highlighter.h"
#include "framework/tutorial/tutorial_manager.h"
#include "gamedata/registry/game_wrapper.h"

namespace Pelorix {
namespace {

constexpr float kPulseScale = 1.2f;
// Growing and shrinking take this long each, so a whole pulse lasts 1.5 seconds.
constexpr float kHalfPulseSeconds = 0.75f;

}  // namespace

REGISTER_TYPE(TutorialUIObject);

void TutorialUIObject::Describe(Type<TutorialUIObject>& type) {
  type.Field("_objectId", &TutorialUIObject::_objectId)
      .Optional("_button", &TutorialUIObject::_button)
      .Optional("_canvasGroup", &TutorialUIObject::_canvasGroup)
      .Field("_onEnableRefreshState", &TutorialUIObject::_onEnableRefreshState)
      .Field("_refreshOnTutorialChange", &TutorialUIObject::_refreshOnTutorialChange)
      .Field("_pulsePart", &TutorialUIObject::_pulsePart);
}

void TutorialUIObject::SetState(TutorialUIObjectState state) {
  using enum TutorialUIObjectState;
  Init();
  // None returns before StopAnimations, so a pulse that is already running goes on.
  if (state == None || !Element()) return;
  StopAnimations();
  Element()->SetActive(state != Hidden);
  if (state == Hidden) return;
  SetInteractable(state != VisibleNonInteractable);
  // This relies on the enum's order: the two pulsing states must stay last.
  if (state < VisibleInteractablePulsing) return;
  _animating = true;
  _pulseRoutine = Start(Pulse());
  if (state == VisibleInteractablePulsingHighlighted) _highlightRoutine = Start(Highlight());
}

void TutorialUIObject::SetInteractable(bool interactable) {
  Init();
  if (_button) {
    _button->SetInteractable(interactable);
  } else if (_canvasGroup) {
    _canvasGroup->SetInteractable(interactable);
  }
}

void TutorialUIObject::Enabling() {
  // Completion is tested only here, so a component that is enabled when the last stage comes stays
  // until it is enabled again.
  if (TutorialManager::Instance()->IsTutorialCompleted()) return DestroyComponent();
  if (_refreshOnTutorialChange) {
    ListenWhileEnabled(TutorialManager::OnTutorialChanged,
                       [this](TutorialStepIds stage, auto&&...) { ApplyRow(stage); });
  }
  if (_onEnableRefreshState && _objectId != TutorialUIObjectIds::None) Start(RefreshNextFrame());
}

void TutorialUIObject::Disabling() {
  if (Element()) Element()->SetLocalScale(_startScale);
  RestorePulsing();
}

void TutorialUIObject::RestorePulsing() {
  if (_pulsing) _pulsing->SetLocalScale(_pulsingScale);
  _pulsing = nullptr;
}

void TutorialUIObject::Init() {
  if (std::exchange(_initialized, true)) return;
  if (!_button && (_button = Owner().Get<Button>())) _startScale = Owner().LocalScale();
  if (!_canvasGroup && (_canvasGroup = Owner().Get<CanvasGroup>())) _startScale = Owner().LocalScale();
}

Ref<SceneObject> TutorialUIObject::Element() const {
  if (_button) return _button->Owner();
  return _canvasGroup ? &_canvasGroup->Owner() : nullptr;
}

// A stage without a row, or a row without this object, yields None, and SetState then changes
// nothing.
void TutorialUIObject::ApplyRow(TutorialStepIds stage) {
  SetState(Config<TutorialUIObjectWrapperScriptable>()->GetUIObjectState(stage, _objectId));
}

void TutorialUIObject::StopAnimations() {
  if (!std::exchange(_animating, false)) return;
  _pulseRoutine.Stop();
  _highlightRoutine.Stop();
  // Element() needs no test here, because _animating is set only after SetState has found an
  // element.
  Element()->SetLocalScale(_startScale);
  RestorePulsing();
}

Routine TutorialUIObject::RefreshNextFrame() {
  co_await NextFrame();
  // The stage is read after the wait, so a change made in the meantime is the one that counts.
  ApplyRow(CurrentTutorialStage());
}

Routine TutorialUIObject::Pulse() {
  Ref<SceneObject> element = Element();
  if (!_pulsePart.empty()) {
    while (!(element = Element()->FindDescendant(_pulsePart))) co_await NextFrame();
  }
  // Set only once the part is found, so RestorePulsing has nothing to put back before that.
  _pulsing = element;
  _pulsingScale = _pulsePart.empty() ? _startScale : element->LocalScale();
  for (bool growing = true;; growing = !growing) {
    const Vec3 from = element->LocalScale();
    // The target is uniform and built from x alone: for an x of 1 the halves aim at 1.2 and 1 in
    // turn.
    const Vec3 to(_pulsingScale.x * (growing ? kPulseScale : 1));
    for (float elapsed = 0; elapsed < kHalfPulseSeconds;) {
      element->SetLocalScale(Lerp(from, to, elapsed / kHalfPulseSeconds));
      elapsed += GameTime::Delta();
      co_await NextFrame();
    }
    // The loop stops short of the end: with frames of 0.1 seconds its last step is at 0.7 of 0.75.
    // This sets the exact scale.
    element->SetLocalScale(to);
  }
}

Routine TutorialUIObject::Highlight() {
  while (!Highlighter::Instance()) co_await NextFrame();
  // The element pulses already: a second pulse would grow it twice over.
  Highlighter::Instance()->HighlightItem(Element(), nullptr, false);
}

}  // namespace Pelorix
