/*
 * The key, the action and the option to hide at start all go through one toggle, which reads the
 * canvas's present state instead of keeping a flag.
 */
#include "app/debug/debug_view_hider.h"

#include "engine/engine.h"
#include "engine/platform/input.h"

namespace Pelorix {

REGISTER_TYPE(DebugViewHider);

void DebugViewHider::Describe(Type<DebugViewHider>& type) {
  type.Field("_debugCanvas", &DebugViewHider::_debugCanvas)
      .Field("_hideOnStart", &DebugViewHider::_hideOnStart)
      .Action("ToggleDebugMenu", &DebugViewHider::ToggleDebugMenu);
}

void DebugViewHider::FirstFrame() {
  // This toggles, so it hides only a canvas that is active by the first frame.
  if (_hideOnStart) ToggleDebugMenu();
}

void DebugViewHider::Frame() {
  if (Input::WasKeyPressed(Key::H)) ToggleDebugMenu();
}

void DebugViewHider::ToggleDebugMenu() const {
  _debugCanvas->SetActive(!_debugCanvas->IsActiveInHierarchy());
}

}  // namespace Pelorix
