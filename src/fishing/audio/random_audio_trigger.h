#pragma once

#include "framework/audio/audio_trigger_base.h"

namespace Pelorix {

// Plays one of its clips in the world, each time on an object of its own.
class RandomAudioTrigger : public AudioTriggerBase {
 public:
  static void Describe(Type<RandomAudioTrigger>& type);

  // The sound follows `anchor`, or without one this object.
  void PlaySound(const Ref<SceneObject>& anchor, float minDistance);
  // Stops those that have no anchor of their own.
  void StopSounds();

  bool useFadeOut = false;
  float fadeOutTime = 1;

 private:
  Routine FadeOut(Ref<AudioSource> source, float waitSeconds);
};

}  // namespace Pelorix
