#pragma once

#include "engine/core/enum.h"

namespace Pelorix {

// Spring overshoots and settles on its end. Shake and Punch swing about their start and end there. Step
// holds its start until the very end.
NAMED_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart, OutQuart,
           InOutQuart, InQuint, OutQuint, InOutQuint, InSine, OutSine, InOutSine, InExpo, OutExpo, InOutExpo,
           InCirc, OutCirc, InOutCirc, InBounce, OutBounce, InOutBounce, InBack, OutBack, InOutBack,
           InElastic, OutElastic, InOutElastic, Spring, Shake, Punch, Step);

// How far a motion has got when the share `t` (clamped to 0..1) of its time has passed.
float Eased(Ease ease, float t);

}  // namespace Pelorix
