/*
 * Every frame the label is rewritten with the stage's enum name; until the TutorialManager is
 * initialized it keeps the text it has.
 */
#include "app/debug/debug_print_tutorial_stage.h"

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "framework/tutorial/tutorial_manager.h"

namespace Pelorix {

REGISTER_TYPE(DebugPrintTutorialStage);

void DebugPrintTutorialStage::Describe(Type<DebugPrintTutorialStage>& type) {
  type.Field("_text", &DebugPrintTutorialStage::_text);
}

void DebugPrintTutorialStage::Frame() {
  if (TutorialManager::IsInitialized()) _text->SetText(EnumName(CurrentTutorialStage()));
}

}  // namespace Pelorix
