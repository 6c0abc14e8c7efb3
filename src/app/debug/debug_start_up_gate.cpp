/*
 * Polls the loading status each frame and, at the first Done, makes the group interactable and
 * disables itself, which ends the polling.
 */
#include "app/debug/debug_start_up_gate.h"

#include "engine/engine.h"
#include "engine/ui/canvas_group.h"
#include "framework/bootstrap/game_bootstrapper.h"

namespace Pelorix {

REGISTER_TYPE(DebugStartUpGate);

void DebugStartUpGate::Frame() {
  const bool started = GameBootstrapper::CurrentLoadingStatus() == GameBootstrapper::GameLoadingStatus::Done;
  Owner().Get<CanvasGroup>()->SetInteractable(started);
  if (started) SetEnabled(false);
}

}  // namespace Pelorix
