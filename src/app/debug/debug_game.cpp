/*
 * The action flips a static flag first and then raises the event with the new value, so listeners
 * and InstantCatch() agree.
 */
#include "app/debug/debug_game.h"

#include "engine/engine.h"

namespace Pelorix {

REGISTER_TYPE(DebugGame);

void DebugGame::Describe(Type<DebugGame>& type) {
  type.Action("ToggleInstantCatch", &DebugGame::ToggleInstantCatch);
}

void DebugGame::ToggleInstantCatch() const {
  _instantCatch = !_instantCatch;
  OnDebugToggleInstantCatchClicked.Raise(_instantCatch);
}

}  // namespace Pelorix
