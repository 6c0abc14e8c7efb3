/*
 * Lowers objects when a button is pressed and puts them back on release. Waking settles which
 * button counts, and the first frame hooks its pointer events and records where the objects stand.
 * MoveDown then shifts them from their present position, while MoveUp returns to the record. Both
 * are also described actions, and both do nothing unless there is an interactable button.
 */
#include "framework/motion/move_content_with_button_press.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_trigger.h"

namespace Pelorix {

REGISTER_TYPE(MoveContentWithButtonPress);

void MoveContentWithButtonPress::Describe(Type<MoveContentWithButtonPress>& type) {
  type.Field("_autoAddEventTriggers", &MoveContentWithButtonPress::_autoAddEventTriggers)
      .Field("_autoMoveChildren", &MoveContentWithButtonPress::_autoMoveChildren)
      .Optional("_button", &MoveContentWithButtonPress::_button)
      .Field("_amount", &MoveContentWithButtonPress::_amount)
      .Field("contents", &MoveContentWithButtonPress::_contents)
      .Action("MoveDown", &MoveContentWithButtonPress::MoveDown)
      .Action("MoveUp", &MoveContentWithButtonPress::MoveUp);
}

void MoveContentWithButtonPress::MoveDown() {
  if (!IsInteractable()) return;
  for (const auto& object : MovedObjects()) object->SetLocalPosition(object->LocalPosition() - kUp * _amount);
}

void MoveContentWithButtonPress::MoveUp() {
  if (!IsInteractable()) return;
  // Restores recorded positions instead of adding the amount back, so a release without a press
  // before it moves nothing that is at rest.
  for (const auto& [object, position] : _startPositions) {
    if (object) object->SetLocalPosition(position);
  }
}

void MoveContentWithButtonPress::Wake() {
  // A button set in the described field wins over the one on this object.
  if (!_button) _button = Owner().Get<Button>();
}

void MoveContentWithButtonPress::FirstFrame() {
  if (_autoAddEventTriggers && _button) {
    // The trigger belongs on the button's object, which need not be this one. One that is already
    // there is shared.
    Ref<PointerTrigger> trigger = _button->Owner().Get<PointerTrigger>();
    if (!trigger) trigger = _button->Owner().Add<PointerTrigger>();
    Listen(trigger->Down, &MoveContentWithButtonPress::MoveDown);
    Listen(trigger->Up, &MoveContentWithButtonPress::MoveUp);
  }
  // Recorded once, so these are the positions of the first frame.
  for (const auto& object : MovedObjects()) _startPositions.emplace_back(object, object->LocalPosition());
}

bool MoveContentWithButtonPress::IsInteractable() const { return _button && _button->IsInteractable(); }

std::vector<Ref<SceneObject>> MoveContentWithButtonPress::MovedObjects() const {
  std::vector<Ref<SceneObject>> objects;
  if (_autoMoveChildren) objects = Owner().Children();
  // Listed contents come in addition to the children, and empty entries are skipped.
  for (const auto& content : _contents) {
    if (content) objects.push_back(content);
  }
  return objects;
}

}  // namespace Pelorix
