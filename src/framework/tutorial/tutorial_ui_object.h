#pragma once

#include "engine/scene/component.h"
#include "framework/tutorial/tutorial_ui_object_wrapper_scriptable.h"

namespace Pelorix {

class Button;
class CanvasGroup;

// Lets the tutorial hide, disable, pulse or highlight an element: a button, or else a canvas group. Once the
// tutorial is over it removes itself. One that follows the stages by itself belongs on an always active
// parent of the element, because hiding its own object stops it listening.
class TutorialUIObject final : public Component {
 public:
  static void Describe(Type<TutorialUIObject>& type);

  TutorialUIObjectIds ObjectId() const { return _objectId; }
  // A highlight that is already shown stays until somebody resets the overlay.
  void SetState(TutorialUIObjectState state);
  void SetInteractable(bool interactable);

 private:
  void Wake() override { Init(); }
  void Enabling() override;
  void Disabling() override;

  void Init();
  Ref<SceneObject> Element() const;
  void RestorePulsing();
  void ApplyRow(TutorialStepIds stage);
  void StopAnimations();
  Routine RefreshNextFrame();
  Routine Pulse();
  Routine Highlight();

  TutorialUIObjectIds _objectId = TutorialUIObjectIds::None;
  // By default those on this object.
  Ref<Button> _button;
  Ref<CanvasGroup> _canvasGroup;
  bool _onEnableRefreshState = false;
  bool _refreshOnTutorialChange = false;
  // Of an element that holds several things, the name of the one that the tutorial points at, which alone
  // pulses. It may come into being after the pulse begins. By default the whole element pulses.
  std::string _pulsePart;

  bool _initialized = false;
  Vec3 _startScale{1};
  Ref<SceneObject> _pulsing;
  Vec3 _pulsingScale{1};
  bool _animating = false;
  RoutineHandle _pulseRoutine;
  RoutineHandle _highlightRoutine;
};

}  // namespace Pelorix
