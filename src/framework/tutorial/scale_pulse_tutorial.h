#pragma once

#include "framework/motion/scale_pulse.h"
#include "framework/tutorial/tutorial_step_ids.h"

namespace Pelorix {

// A pulse that waits for one tutorial stage, and ends with it.
class ScalePulseTutorial final : public ScalePulse {
 public:
  static void Describe(Type<ScalePulseTutorial>& type);

  void Setup(TutorialStepIds step, float multiplier, float time, bool startAutomatically,
             bool continousPulsing);
  // Unlike the plain pulse's, this pulses once.
  void DoPulse() override { DoPulseOnce(); }

 private:
  Gate CurrentGate() const override;

  TutorialStepIds _pulseOnStep = TutorialStepIds::None;
};

}  // namespace Pelorix
