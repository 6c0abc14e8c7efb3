#pragma once

#include "engine/core/enum.h"

namespace Pelorix {

// The stages of the opening tutorial. The numbers are saved, and the names reach analytics.
NAMED_ENUM(TutorialStepIds, None = -1, Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9,
           Step10, Step11, Step12, Step13, Step14, Step15, Step16, Step17, Step18, Step19, Step20, Step21,
           Step22, Step23, Step24, Step25, Step26, Step27, Step28, Step29, Step30, Step31, Step32, Step33,
           Step34, Step35, Step36, Step37, Step38, Step39, Step40);

constexpr TutorialStepIds operator+(TutorialStepIds step, int count) {
  return static_cast<TutorialStepIds>(static_cast<int>(step) + count);
}

}  // namespace Pelorix
