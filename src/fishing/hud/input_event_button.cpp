/*
 * Forwards a button's press and release to the one input manager, under the key that is set at
 * that moment.
 */
#include "fishing/hud/input_event_button.h"

#include "engine/engine.h"
#include "fishing/hud/input_event_manager.h"

namespace Pelorix {

REGISTER_TYPE(InputEventButton);

void InputEventButton::Describe(Type<InputEventButton>& type) {
  type.Field("_defaultKey", &InputEventButton::_defaultKey)
      .Action("ButtonPressed", &InputEventButton::ButtonPressed)
      .Action("ButtonReleased", &InputEventButton::ButtonReleased)
      .Action("ChangeDefaultKey", &InputEventButton::ChangeDefaultKey);
}

// Change the key between presses, not during one, so that both calls name the same key.
void InputEventButton::ButtonPressed() const { InputEventManager::Instance()->ButtonPressed(_defaultKey); }

void InputEventButton::ButtonReleased() const { InputEventManager::Instance()->ButtonReleased(_defaultKey); }

}  // namespace Pelorix
