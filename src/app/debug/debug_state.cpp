/*
 * The name is fetched afresh each frame, and an object without a Text is passed over.
 */
#include "app/debug/debug_state.h"

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "framework/bootstrap/game_bootstrapper.h"

namespace Pelorix {

REGISTER_TYPE(DebugState);

void DebugState::Frame() {
  if (const Ref<Text> text = Owner().Get<Text>()) text->SetText(GameBootstrapper::ScreenName());
}

}  // namespace Pelorix
