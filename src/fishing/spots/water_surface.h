#pragma once

#include "engine/core/math.h"

namespace Pelorix {

// Where something flat lies on the sea, above or below `position`.
inline Vec3 OnWaterSurface(const Vec3& position) { return {position.x, 0.04f, position.z}; }

}  // namespace Pelorix
