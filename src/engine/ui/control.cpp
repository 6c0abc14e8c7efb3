/*
 * Turns pointer events and the interactable switch into two eased looks, pressed and grey. The
 * events only set _held; LateFrame then moves _pressed and _grey towards their goals in real time.
 * Affect reads both while drawing and changes nothing in the scene.
 */
#include "engine/ui/control.h"

#include "engine/reflect/type.h"
#include "engine/scene/game_time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_walk.h"

namespace Pelorix {
namespace {

constexpr float kPressSeconds = 0.05f;
constexpr float kReleaseSeconds = 0.12f;
constexpr float kGreySeconds = 0.15f;
constexpr float kPressedBrightness = 0.9f;

}  // namespace

void Control::Describe(Type<Control>& type) {
  type.Field("interactable", &Control::_interactable)
      .Field("pressScale", &Control::_pressScale)
      .Field("greyWhenDisabled", &Control::_greyWhenDisabled)
      .Action("SetInteractable", &Control::SetInteractable);
}

bool Control::AcceptsInput() const { return _interactable && CanvasGroup::AllowsInteraction(Owner()); }

void Control::Affect(UiContext& context) const {
  if (!context.forDrawing) return;
  DrawStyle& style = context.style;
  if (_greyWhenDisabled) style.grey = std::max(style.grey, _grey.value_or(_interactable ? 0 : 1));
  if (_pressed == 0 || _pressScale == 1) return;
  float scale = Lerp(1.0f, _pressScale, _pressed);
  // The origin term keeps the centre still: at scale 0.94 a centre at x = 100 goes to 94 + 6 =
  // 100.
  style.toCanvas = style.toCanvas * Affine{{scale, 0}, {0, scale}, context.rect.Center() * (1 - scale)};
  style.brightness *= Lerp(1.0f, kPressedBrightness, _pressed);
}

void Control::OnPointerDown(const PointerEvent&) { _held = AcceptsInput(); }

void Control::OnPointerUp(const PointerEvent&) { _held = false; }

void Control::OnPointerClick(const PointerEvent&) {
  // Asked again, since the control can be switched off between press and click.
  if (AcceptsInput()) Clicked();
}

void Control::Disabling() {
  _held = false;
  _pressed = 0;
  // Without a value the next frame starts at its goal, so a control that returns does not fade
  // into its grey.
  _grey.reset();
}

void Control::LateFrame() {
  float seconds = GameTime::RealDelta();
  _pressed = MoveTowards(_pressed, _held ? 1 : 0, seconds / (_held ? kPressSeconds : kReleaseSeconds));
  float grey = _interactable ? 0 : 1;
  _grey = MoveTowards(_grey.value_or(grey), grey, seconds / kGreySeconds);
}

}  // namespace Pelorix
