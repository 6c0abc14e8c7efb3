/*
 * Plays each sound on a new child object, which is destroyed when the clip ends or has faded out.
 * A looping trigger enters itself in the manager's list instead, and sounds until it is stopped.
 */
#include "fishing/audio/random_audio_trigger.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_clip.h"
#include "engine/engine.h"
#include "fishing/audio/fishing_game_audio_manager.h"

namespace Pelorix {
namespace {

constexpr float kHearingDistance = 50;

}  // namespace

REGISTER_TYPE(RandomAudioTrigger);

void RandomAudioTrigger::Describe(Type<RandomAudioTrigger>& type) {
  type.Base<AudioTriggerBase>()
      .Field("useFadeOut", &RandomAudioTrigger::useFadeOut)
      .Field("fadeOutTime", &RandomAudioTrigger::fadeOutTime);
}

void RandomAudioTrigger::PlaySound(const Ref<SceneObject>& anchor, float minDistance) {
  if (!AcceptPlay()) return;
  if (loopAudio) {
    const auto manager = FishingGameAudioManager::Instance();
    // A loop runs once at a time, however often it is asked for.
    if (manager->IsLooping(this)) return;
    manager->AddLoopingSFX(this);
  }
  const auto holder = SceneObject::Create("SoundHolder", anchor ? anchor : Ref<SceneObject>(Owner()));
  const Ref<AudioSource> source = AddSource(*holder);
  source->minDistance = minDistance;
  source->maxDistance = kHearingDistance;
  source->Play();

  if (loopAudio) return;
  if (useFadeOut) {
    // A clip of 3 seconds with a fade of 1 waits 2, so both end together. One shorter than the
    // fade starts fading at once.
    Start(FadeOut(source, source->clip->Length() - fadeOutTime));
  } else {
    holder->DestroyAfter(source->clip->Length());
  }
}

void RandomAudioTrigger::StopSounds() {
  for (const auto& source : Owner().GetAllInChildren<AudioSource>()) {
    if (useFadeOut) {
      Start(FadeOut(source, 0));
    } else {
      source->Owner().Destroy();
    }
  }
}

Routine RandomAudioTrigger::FadeOut(Ref<AudioSource> source, float waitSeconds) {
  if (waitSeconds > 0) co_await Seconds(waitSeconds);
  // The source may be gone after the wait, so it is checked here and again in each frame.
  const float start = source ? source->volume : 0;
  for (float elapsed = 0; source && elapsed < fadeOutTime; elapsed += GameTime::Delta()) {
    source->volume = Lerp(start, 0.0f, elapsed / fadeOutTime);
    co_await NextFrame();
  }
  if (source) source->Owner().Destroy();
}

}  // namespace Pelorix
