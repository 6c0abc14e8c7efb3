#pragma once

#include "framework/audio/audio_trigger_base.h"

namespace Pelorix {

// Plays a menu sound. Each play has a source of its own, so that plays overlap; a loop never ends.
class AudioTrigger : public AudioTriggerBase {
 public:
  static void Describe(Type<AudioTrigger>& type);

  void PlaySound();

 private:
  static Routine RemoveWhenDone(Ref<AudioSource> source);
};

}  // namespace Pelorix
