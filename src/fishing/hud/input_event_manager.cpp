/*
 * Registers the manager's type; its events are raised in the header.
 */
#include "fishing/hud/input_event_manager.h"

#include "engine/reflect/type.h"

namespace Pelorix {

REGISTER_TYPE(InputEventManager);

}  // namespace Pelorix
