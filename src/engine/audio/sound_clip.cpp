/*
 * Checks a recipe when it is loaded and renders it in the background when its buffer is first
 * asked for. A later call finds the samples ready, uploads them and keeps the buffer for all calls
 * after that.
 */
#include "engine/audio/sound_clip.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/synthesizer.h"
#include "engine/reflect/type.h"

namespace Pelorix {

REGISTER_TYPE(SoundClip);
const AssetFolder kSounds("sounds", AssetKind::Of<SoundClip>());

void SoundClip::Describe(Type<SoundClip>& type) { type.Base<SoundRecipe>(); }

void SoundClip::Loaded() {
  try {
    Synthesizer::Validate(*this);
  } catch (const std::invalid_argument& error) {
    throw DataError(error.what());
  }
  _length = Synthesizer::LengthSeconds(*this);
}

std::shared_ptr<const AudioBuffer> SoundClip::Buffer() {
  if (_buffer) return _buffer;
  // The thread works on its own copy of the recipe, not on this object.
  if (!_samples.valid()) _samples = std::async(std::launch::async, Synthesizer::Render, SoundRecipe(*this));
  // Waiting for no time at all only polls, so the caller is not held up.
  if (_samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    _buffer = std::make_shared<AudioBuffer>(_samples.get());
  }
  return _buffer;
}

}  // namespace Pelorix
