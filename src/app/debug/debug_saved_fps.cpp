/*
 * Every frame the label shows the stored average, read afresh, or a dash until the
 * GameSettingsManager is initialized.
 */
#include "app/debug/debug_saved_fps.h"

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "gamedata/settings/game_settings_manager.h"

namespace Pelorix {

REGISTER_TYPE(DebugSavedFPS);

void DebugSavedFPS::Describe(Type<DebugSavedFPS>& type) { type.Field("_text", &DebugSavedFPS::_text); }

void DebugSavedFPS::Frame() {
  if (!GameSettingsManager::IsInitialized()) return _text->SetText("Stored: -");
  _text->SetText(fmt::format("Stored: {}", GameSettingsManager::Instance()->GetAverageFps()));
}

}  // namespace Pelorix
