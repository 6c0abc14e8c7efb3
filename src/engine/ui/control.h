#pragma once

#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_component.h"

namespace Pelorix {

// What buttons, toggles and the like share: being interactable, and looking pressed or disabled. The looks
// are applied while drawing, so they never fight with a tween on the same objects.
class Control : public UiComponent,
                public PointerDownHandler,
                public PointerUpHandler,
                public PointerClickHandler {
 public:
  static void Describe(Type<Control>& type);

  // The control's own switch.
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  // Whether the canvas groups above it allow it too.
  bool AcceptsInput() const;
  bool IsHeld() const { return _held; }

  void Affect(UiContext& context) const override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) final;

 protected:
  // The player has clicked it while it accepted input.
  virtual void Clicked() = 0;

  // A class that overrides this calls it too.
  void Disabling() override;

  float _pressScale = 0.94f;

 private:
  void LateFrame() final;

  bool _interactable = true;
  bool _greyWhenDisabled = true;

  bool _held = false;
  // How far each look has got, in 0..1. Until its first frame a control has no greyness to ease from.
  float _pressed = 0;
  std::optional<float> _grey;
};

}  // namespace Pelorix
