/*
 * Moves a source's volume towards a target in even steps of real time, one a frame; a duration of
 * zero leaves it alone.
 */
#include "fishing/audio/fade_audio_source.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/game_time.h"

namespace Pelorix {

Routine FadeAudioSource::StartFade(Ref<AudioSource> audioSource, float duration, float targetVolume) {
  const float start = audioSource->volume;
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += GameTime::RealDelta();
    audioSource->volume = Lerp(start, targetVolume, elapsed / duration);
    co_await NextFrame();
  }
}

}  // namespace Pelorix
