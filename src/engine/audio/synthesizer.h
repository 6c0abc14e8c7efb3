#pragma once

#include <vector>

#include "engine/audio/sound_recipe.h"

// Turns recipes into samples. Nothing here touches shared state, so it may run on any thread.
namespace Pelorix::Synthesizer {

inline constexpr int kSampleRate = 32000;

// Throws std::invalid_argument, saying why, for a recipe that cannot be played.
void Validate(const SoundRecipe& recipe);
// These two need a valid recipe. The length is known without making any samples.
float LengthSeconds(const SoundRecipe& recipe);
// Mono, in -1..1. A recipe always gives the same samples.
std::vector<float> Render(const SoundRecipe& recipe);

}  // namespace Pelorix::Synthesizer
