#pragma once

#include <optional>

#include "engine/ui/ui_inspector.h"
#include "framework/tutorial/tutorial_step_ids.h"

// Playing the opening tutorial as a newcomer does: by following its pointers.
namespace Pelorix {

class Bot;

// The control that a pointing hand is on, if it can be pressed now. Its `pixels` shrink to the fingertip.
std::optional<UiElement> PointedAt();
// Goes on from wherever the game stands, the terms included, until the tutorial is at `stage` or past it.
void PlayTutorial(Bot& bot, TutorialStepIds stage = TutorialStepIds::Step29);

}  // namespace Pelorix
