/*
 * Steps groups of UI objects through hidden and shown, one key press at a time.
 */
#include "framework/widgets/ui_hider.h"

#include "engine/engine.h"
#include "engine/platform/input.h"

namespace Pelorix {

REGISTER_TYPE(UIHider);

void UIHider::Describe(Type<UIHider>& type) {
  type.Field("_layer", &UIHider::_layer).Field("_objectsToHide", &UIHider::_objectsToHide);
}

void UIHider::Frame() {
  if (!Input::Touches().empty()) return SetEnabled(false);
  if (!Input::WasKeyPressed(Key::U)) return;
  // With a maximum of 3 the count runs 0, 1, 2, 3, 0.
  _currentLayer = _currentLayer < _maxLayer ? _currentLayer + 1 : 0;
  for (const auto& object : _objectsToHide) {
    if (object) object->SetActive(_currentLayer < _layer);
  }
}

}  // namespace Pelorix
