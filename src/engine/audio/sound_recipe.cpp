/*
 * Gives the fields of a recipe and its layers the names by which reflection knows them. Ranges are
 * not checked here: SoundClip::Loaded has Synthesizer::Validate do that, so a new field that is
 * divided by, or that lengthens the sound, needs its check there too.
 */
#include "engine/audio/sound_recipe.h"

#include "engine/reflect/type.h"

namespace Pelorix {

void SoundLayer::Describe(Type<SoundLayer>& type) {
  // The name is separate from the member: renaming the member alone leaves it as it was.
  type.Field("timbre", &SoundLayer::timbre)
      .Field("gain", &SoundLayer::gain)
      .Field("at", &SoundLayer::at)
      .Field("notes", &SoundLayer::notes)
      .Field("step", &SoundLayer::step)
      .Field("legato", &SoundLayer::legato)
      .Field("strum", &SoundLayer::strum)
      .Field("pitch", &SoundLayer::pitch)
      .Field("slide", &SoundLayer::slide)
      .Field("vibrato", &SoundLayer::vibrato)
      .Field("vibratoRate", &SoundLayer::vibratoRate)
      .Field("attack", &SoundLayer::attack)
      .Field("hold", &SoundLayer::hold)
      .Field("decay", &SoundLayer::decay)
      .Field("filter", &SoundLayer::filter)
      .Field("cutoff", &SoundLayer::cutoff)
      .Field("cutoffEnd", &SoundLayer::cutoffEnd)
      .Field("resonance", &SoundLayer::resonance)
      .Field("repeat", &SoundLayer::repeat)
      .Field("every", &SoundLayer::every)
      .Field("climb", &SoundLayer::climb)
      .Field("fade", &SoundLayer::fade);
}

void SoundRecipe::Describe(Type<SoundRecipe>& type) {
  type.Field("loopSeconds", &SoundRecipe::loopSeconds)
      .Field("peak", &SoundRecipe::peak)
      .Field("reverb", &SoundRecipe::reverb)
      .Field("layers", &SoundRecipe::layers);
}

}  // namespace Pelorix
