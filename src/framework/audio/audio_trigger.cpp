/*
 * Plays each accepted request on a new source on the trigger's own object, and has a routine
 * remove that source once it stops, unless the sound loops.
 */
#include "framework/audio/audio_trigger.h"

#include "engine/audio/audio_source.h"
#include "engine/engine.h"

namespace Pelorix {

REGISTER_TYPE(AudioTrigger);

void AudioTrigger::Describe(Type<AudioTrigger>& type) {
  type.Base<AudioTriggerBase>().Action("PlaySound", &AudioTrigger::PlaySound);
}

void AudioTrigger::PlaySound() {
  // A dropped repeat ends here, before a source exists that would need removing.
  if (!AcceptPlay()) return;
  const Ref<AudioSource> source = AddSource(Owner());
  source->Play();
  if (!loopAudio) Start(RemoveWhenDone(source));
}

Routine AudioTrigger::RemoveWhenDone(Ref<AudioSource> source) {
  while (source->IsPlaying()) co_await NextFrame();
  source->DestroyComponent();
}

}  // namespace Pelorix
