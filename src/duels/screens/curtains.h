#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace Pelorix {

class UiRect;

using Curtains = std::vector<Ref<UiRect>>;

// Draws both sides apart by a share of the screen's width, and gives where the first left one now begins: 0
// is the screen's left edge.
float PartCurtains(const Curtains& left, const Curtains& right, float step);

}  // namespace Pelorix
