#pragma once

#include <vector>

#include "engine/audio/sound_recipe.h"

namespace Pelorix {

// One note of a layer, placed in time.
struct SoundNote {
  float startSeconds = 0;
  float holdSeconds = 0;
  float hertz = 0;
  float gain = 1;
};

// Every note that the layer plays, repeats included. Throws std::invalid_argument for a malformed list.
std::vector<SoundNote> ListNotes(const SoundLayer& layer);

}  // namespace Pelorix
