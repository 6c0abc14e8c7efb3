/*
 * Ties a pulse to a tutorial stage by answering the base class's CurrentGate from the stage that
 * the tutorial is at.
 */
#include "framework/tutorial/scale_pulse_tutorial.h"

#include "engine/reflect/type.h"
#include "framework/tutorial/tutorial_manager.h"

namespace Pelorix {

REGISTER_TYPE(ScalePulseTutorial);

void ScalePulseTutorial::Describe(Type<ScalePulseTutorial>& type) {
  type.Base<ScalePulse>().Field("pulseOnStep", &ScalePulseTutorial::_pulseOnStep);
}

void ScalePulseTutorial::Setup(TutorialStepIds step, float multiplier, float time, bool startAutomatically,
                               bool continousPulsing) {
  // Stored before the base is set up, so that a pulse started from there compares with the right
  // stage.
  _pulseOnStep = step;
  ScalePulse::Setup(multiplier, time, startAutomatically, continousPulsing);
}

ScalePulse::Gate ScalePulseTutorial::CurrentGate() const {
  const TutorialStepIds stage = CurrentTutorialStage();
  // Stages compare by their enum order: for Step10, an earlier stage waits and a later one shuts
  // the gate.
  if (stage == _pulseOnStep) return Gate::Open;
  return stage < _pulseOnStep ? Gate::Wait : Gate::Shut;
}

}  // namespace Pelorix
