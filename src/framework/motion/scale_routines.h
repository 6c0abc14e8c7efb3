#pragma once

#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

// Linear changes of a uniform scale, on game time. Unlike tweens, they end with the component that runs them.
namespace Pelorix {

// From the scale that the object has now.
Routine AnimateSize(Ref<SceneObject> object, float targetScale, float seconds);
// There and back once; each way takes `seconds`.
Routine PulseOnce(Ref<SceneObject> object, float bigSize, float smallSize, float seconds);
// Until it is stopped.
Routine PulseAnimation(Ref<SceneObject> object, float bigSize, float smallSize, float seconds);

}  // namespace Pelorix
