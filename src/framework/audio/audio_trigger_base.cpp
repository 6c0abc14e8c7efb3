/*
 * Gives sound players their two steps: AcceptPlay lets a play through or drops it, and AddSource
 * then builds a source from the described fields. A routine started by each accepted play holds
 * _canPlayAudio down for the repeat wait.
 */
#include "framework/audio/audio_trigger_base.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_clip.h"
#include "engine/engine.h"
#include "engine/reflect/content_check.h"

namespace Pelorix {
namespace {

// Apart from the game's own sequence, so that switching sound off never changes how a game turns out.
RandomSequence variety;

}  // namespace

void AudioTriggerBase::Describe(Type<AudioTriggerBase>& type) {
  type.Field("myClips", &AudioTriggerBase::myClips)
      .Optional("myOutput", &AudioTriggerBase::myOutput)
      .Field("loopAudio", &AudioTriggerBase::loopAudio)
      .Field("myVolume", &AudioTriggerBase::myVolume)
      .Field("myPitch", &AudioTriggerBase::myPitch)
      .Field("my3DSettings", &AudioTriggerBase::my3DSettings)
      .Field("myRandomVol", &AudioTriggerBase::myRandomVol)
      .Field("myRandomPitch", &AudioTriggerBase::myRandomPitch)
      .Field("repeatWait", &AudioTriggerBase::repeatWait);
}

// Volume and pitch default to 0, so a trigger whose levels were never set is reported here too.
void AudioTriggerBase::Check(ContentCheck& check) const {
  if (myClips.empty() || myVolume <= 0 || myPitch <= 0)
    check.Problem("needs myClips, myVolume and myPitch to be heard");
}

bool AudioTriggerBase::AcceptPlay() {
  // Ruling out an empty clip list here is what gives AddSource a valid index to draw.
  if (!_canPlayAudio || myClips.empty()) return false;
  Start(WaitOutRepeats());
  return true;
}

Routine AudioTriggerBase::WaitOutRepeats() {
  _canPlayAudio = false;
  co_await RealSeconds(repeatWait);
  _canPlayAudio = true;
}

Ref<AudioSource> AudioTriggerBase::AddSource(SceneObject& holder) const {
  const Ref<AudioSource> source = holder.Add<AudioSource>();
  source->clip = myClips.at(variety.Range(0, static_cast<int>(myClips.size())));
  source->output = myOutput;
  source->loop = loopAudio;
  // The variation goes both ways: a volume of 0.8 with a myRandomVol of 0.1 lands between 0.7 and
  // 0.9.
  source->volume = myVolume + variety.Range(-myRandomVol, myRandomVol);
  source->pitch = myPitch + variety.Range(-myRandomPitch, myRandomPitch);
  source->spatialBlend = my3DSettings;
  return source;
}

}  // namespace Pelorix
