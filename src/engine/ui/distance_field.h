#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace Pelorix {

// Turns a coverage picture, drawn `oversampling` times too large, into distances from its edge: 128 on the
// edge, 255 at `spread` result texels inside and 0 as far outside. `size` is the size of the result.
std::vector<uint8_t> DistanceField(const std::vector<uint8_t>& coverage, glm::ivec2 size, int oversampling,
                                   float spread);

}  // namespace Pelorix
