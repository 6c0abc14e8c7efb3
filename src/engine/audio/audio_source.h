#pragma once

#include <memory>

#include "engine/core/shared.h"
#include "engine/reflect/asset.h"
#include "engine/scene/component.h"

namespace Pelorix {

class AudioVoice;
class SoundClip;
struct VoiceSettings;

// One volume for a family of sounds. The groups are in content/config/mixer.yaml.
class MixerGroup : public Asset {
 public:
  static void Describe(Type<MixerGroup>& type);

  float volume = 1;
};

// Plays one clip at a time, in real time. Its settings may be changed while it plays; disabling it stops it.
class AudioSource : public Component {
 public:
  // Raised for every Play, also when there is no device to hear it on.
  static inline Event<Ref<AudioSource>> OnPlayed;

  static void Describe(Type<AudioSource>& type);
  AudioSource();
  ~AudioSource() override;

  // From the start. Does nothing without a clip, or while disabled.
  void Play();
  void Stop();
  bool IsPlaying() const;

  Shared<SoundClip> clip;
  Shared<MixerGroup> output;
  bool loop = false;
  bool playOnEnable = false;
  float volume = 1;
  float pitch = 1;
  // 0 sounds the same everywhere, and 1 comes from the object. Such a sound is at full volume within
  // `minDistance` of the listener, which may be kInfinity, and has died away at `maxDistance`.
  float spatialBlend = 0;
  float minDistance = 1;
  float maxDistance = 500;

 private:
  friend struct AudioSystem;

  void Enabling() override;
  void Disabling() override { Stop(); }

  VoiceSettings SettingsForListener() const;
  // False once there is nothing more to hear.
  bool UpdateVoice();

  bool _playing = false;
  double _endsAt = 0;
  std::unique_ptr<AudioVoice> _voice;
};

}  // namespace Pelorix
