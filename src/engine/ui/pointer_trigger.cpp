/*
 * Registers the trigger's callbacks and refuses an action that has neither an authored callback
 * nor a listener, which sends the search for a handler on to the parent.
 */
#include "engine/ui/pointer_trigger.h"

#include "engine/reflect/type.h"

namespace Pelorix {

REGISTER_TYPE(PointerTrigger);

void PointerTrigger::Describe(Type<PointerTrigger>& type) {
  type.Field("onDown", &PointerTrigger::Down)
      .Field("onUp", &PointerTrigger::Up)
      .Field("onClick", &PointerTrigger::Click)
      .Field("onEnter", &PointerTrigger::Enter)
      .Field("onExit", &PointerTrigger::Exit)
      .Field("onBeginDrag", &PointerTrigger::BeginDrag)
      .Field("onDrag", &PointerTrigger::Drag)
      .Field("onEndDrag", &PointerTrigger::EndDrag);
}

bool PointerTrigger::Wants(PointerAction action) const {
  // In the order of PointerAction.
  const std::array callbacks{&Down, &Up, &Click, &Enter, &Exit, &BeginDrag, &Drag, &EndDrag};
  // Scroll, with value 8, lies past the eight callbacks and is refused here.
  if (size_t(action) >= callbacks.size()) return false;
  const auto& callback = *callbacks[size_t(action)];
  return !callback.authored.IsEmpty() || callback.HasListeners();
}

}  // namespace Pelorix
