#pragma once

#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace Pelorix {

// The point at `t` of an arc that peaks `height` above the straight line.
Vec3 Parabola(const Vec3& start, const Vec3& end, float height, float t);

// Carries a thrown lure or a landed fish to `target`: the farther, the higher and longer. It ends early when
// the object is destroyed.
Routine FlyInArc(Ref<SceneObject> object, Vec3 target);

}  // namespace Pelorix
