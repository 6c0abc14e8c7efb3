#pragma once

#include "engine/scene/routine.h"

namespace Pelorix {

class AudioSource;

class FadeAudioSource {
 public:
  // In real time.
  static Routine StartFade(Ref<AudioSource> audioSource, float duration, float targetVolume);
};

}  // namespace Pelorix
