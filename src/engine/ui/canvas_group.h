#pragma once

#include "engine/ui/ui_component.h"

namespace Pelorix {

// Fades, or switches off the input of, its object and everything below it.
class CanvasGroup final : public UiComponent {
 public:
  static void Describe(Type<CanvasGroup>& type);
  // False when a group on or above the object is not interactable.
  static bool AllowsInteraction(const SceneObject& object);

  float Alpha() const { return _alpha; }
  // Clamped to 0..1. What is invisible still takes touches.
  void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
  // Controls that are not interactable do nothing, but still stop touches.
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  bool BlocksTouches() const { return _blocksTouches; }
  void SetBlocksTouches(bool blocks) { _blocksTouches = blocks; }

  void Affect(UiContext& context) const override;

 private:
  float _alpha = 1;
  bool _interactable = true;
  bool _blocksTouches = true;
};

}  // namespace Pelorix
