#pragma once

#include "engine/core/ref.h"
#include "engine/scene/task.h"

namespace Pelorix {

class Image;

// The duel's screens show a target fish by the lure that brings it: 0 or 1 of the present duel.
Task<bool> ShowDuelLureIcon(const Ref<Image>& image, int lure);

}  // namespace Pelorix
