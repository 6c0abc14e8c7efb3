#pragma once

#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/component.h"

namespace Pelorix {

class AudioSource;
class MixerGroup;
class SoundClip;

// What the sound players of the menus and of the world share: a choice of clips, levels that vary a little
// from play to play, and a short wait in which repeats are dropped.
class AudioTriggerBase : public Component {
 public:
  static void Describe(Type<AudioTriggerBase>& type);
  void Check(ContentCheck& check) const override;

  std::vector<Shared<SoundClip>> myClips;
  Shared<MixerGroup> myOutput;
  bool loopAudio = false;
  float myVolume = 0;
  float myPitch = 0;
  float my3DSettings = 0;  // The spatial blend.
  float myRandomVol = 0;
  float myRandomPitch = 0;
  float repeatWait = 0.1f;  // Real seconds.

 protected:
  // False when this play is to be dropped; otherwise the repeat wait begins.
  bool AcceptPlay();
  // Adds a source to `holder` that is ready to play one of the clips. Call it after AcceptPlay.
  Ref<AudioSource> AddSource(SceneObject& holder) const;

 private:
  // Deactivation ends the wait's routine, and the trigger would otherwise stay mute.
  void Disabling() override { _canPlayAudio = true; }
  Routine WaitOutRepeats();

  bool _canPlayAudio = true;
};

}  // namespace Pelorix
