/*
 * Joins clips to device voices and keeps those voices up to date once a frame. Play reckons the
 * end of the clip on the real-time clock, so IsPlaying answers the same with a device or without
 * one. When there is a device the source also enters `sounding`; AudioSystem walks that list,
 * makes the voice once the samples are ready, then adjusts it until it falls silent.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/sound_clip.h"
#include "engine/engine.h"
#include "engine/platform/application.h"
#include "engine/scene/frame_loop.h"

namespace Pelorix {
namespace {

constexpr float kLowestPitch = 0.05f;

// The sources that have a voice, or wait for their samples. Empty while there is no device.
std::vector<Ref<AudioSource>> sounding;

// Opening is tried once, at the first Play that gets this far, and a failure is not tried again. A
// headless run does not try at all, yet still reports a device that was opened elsewhere.
bool HasDevice() {
  static bool tried = false;
  if (!std::exchange(tried, true) && !Application::IsHeadless()) {
    if (!AudioDevice::Open()) Log::Warning("There is no sound device; the game will be silent");
    Application::OnPause.SubscribeForever(&AudioDevice::SetPaused);
  }
  return AudioDevice::IsOpen();
}

// Falls off as one over the distance, times a straight line that brings it to exactly 0 at the far
// end. Between 1 and 5, a distance of 3 gives 1/3 * 1/2, a sixth. An infinite `minDistance`
// returns at the first test, before it can be divided.
float GainAtDistance(float distance, float minDistance, float maxDistance) {
  if (distance <= minDistance) return 1;
  if (distance >= maxDistance) return 0;
  return minDistance / distance * (1 - InverseLerp(minDistance, maxDistance, distance));
}

}  // namespace

struct AudioSystem {
  static void Run() {
    std::erase_if(sounding, [](const Ref<AudioSource>& source) { return !source || !source->UpdateVoice(); });
  }
};

const FrameSystem kUpdateVoices(FramePhase::Follow, &AudioSystem::Run, 100);

REGISTER_TYPE(MixerGroup);
REGISTER_TYPE(AudioSource);

void MixerGroup::Describe(Type<MixerGroup>& type) { type.Field("volume", &MixerGroup::volume); }

void AudioSource::Describe(Type<AudioSource>& type) {
  type.Optional("clip", &AudioSource::clip)
      .Optional("output", &AudioSource::output)
      .Field("loop", &AudioSource::loop)
      .Field("playOnEnable", &AudioSource::playOnEnable)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("spatialBlend", &AudioSource::spatialBlend)
      .Field("minDistance", &AudioSource::minDistance)
      .Field("maxDistance", &AudioSource::maxDistance)
      .Action("Play", &AudioSource::Play)
      .Action("Stop", &AudioSource::Stop);
}

// Defined here because destroying the unique_ptr needs the whole AudioVoice, which the header only
// declares.
AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Enabling() {
  if (playOnEnable) Play();
}

void AudioSource::Play() {
  // Drops the old voice and list entry first, so that a source is not listed twice.
  Stop();
  if (!clip || !IsEnabled() || !Owner().IsActiveInHierarchy()) return;
  _playing = true;
  // A clip of 3 seconds at pitch 1.5 ends after 2. The floor keeps a pitch of 0 from dividing.
  _endsAt = GameTime::PreciseReal() + clip->Length() / std::max(pitch, kLowestPitch);
  if (HasDevice()) sounding.emplace_back(this);
  OnPlayed.Raise(this);
}

void AudioSource::Stop() {
  _playing = false;
  _voice.reset();
  std::erase(sounding, Ref<AudioSource>(this));
}

bool AudioSource::IsPlaying() const { return _playing && (loop || GameTime::PreciseReal() < _endsAt); }

VoiceSettings AudioSource::SettingsForListener() const {
  VoiceSettings settings{Clamp01(volume) * (output ? output->volume : 1), std::max(pitch, kLowestPitch), 0,
                         loop};
  const Ref<AudioListener> listener = AudioListener::Current();
  if (!listener || spatialBlend <= 0) return settings;
  // What is close by sounds from the middle, rather than jumping from ear to ear.
  constexpr float kFullPanDistance = 10;
  const Vec3 offset = Owner().Position() - listener->Owner().Position();
  const float distance = glm::length(offset);
  settings.gain *= Lerp(1.0f, GainAtDistance(distance, minDistance, maxDistance), spatialBlend);
  // The divisor is at least 10: a sound 2 to the right pans by 0.2, one 20 to the right fully, and
  // one at the listener's own place does not divide by zero.
  settings.pan =
      Clamp01(spatialBlend) * glm::dot(offset, listener->Right()) / std::max(distance, kFullPanDistance);
  return settings;
}

bool AudioSource::UpdateVoice() {
  if (!_voice) {
    if (!clip) return false;
    // No buffer yet means that the samples are still being made; returning true keeps the source
    // listed, to ask again next frame.
    if (auto buffer = clip->Buffer()) _voice = std::make_unique<AudioVoice>(buffer, SettingsForListener());
    return true;
  }
  if (!_voice->IsSounding()) {
    // Stop would erase from `sounding` while AudioSystem::Run is walking it, so only the voice is
    // dropped here.
    _voice.reset();
    return false;
  }
  _voice->Adjust(SettingsForListener());
  return true;
}

}  // namespace Pelorix
