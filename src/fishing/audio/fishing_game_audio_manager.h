/*
 * Ties effects and tracks to their players in the scene through two tables, and gives access to
 * them through a singleton that plays, switches and stops them.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/core/enum.h"
#include "framework/bootstrap/generic_singleton.h"

namespace Pelorix {

class AudioSource;
class RandomAudioTrigger;

// clang-format off
NAMED_ENUM(SFX,
  BridgeUnlockBuildUp, BridgeUnlockSnap, FishBeingPulled, FishSplash, LineSnapping, LureHitWater, RodCasting,
  RodReeling, UIAimIndicatorDown, UIAimIndicatorUp, UICatchingProgressBar, UIDuelChallengeAccepted,
  UIFishCaughtFanfare, UIPointsScoreLoop, UIDuelWinFanfare, UIDuelLoseFanfare, UIDuelTimer30s, UIDuelTimer10s,
  UIDuelTimer9s, UIDuelTimer8s, UIDuelTimer7s, UIDuelTimer6s, UIDuelTimer5s, UIDuelTimer4s, UIDuelTimer3s,
  UIDuelTimer2s, UIDuelTimer1s, UIDuelTimer0s);
// clang-format on
NAMED_ENUM(MusicTrack, GameLoop);

struct SFXSounds {
  static void Describe(Type<SFXSounds>& type);

  SFX sfx{};
  Ref<RandomAudioTrigger> AudioTrigger;
};

struct MusicTracks {
  static void Describe(Type<MusicTracks>& type);

  MusicTrack music{};
  Ref<AudioSource> musicPlayer;
};

// The sounds and music of the fishing world, under the player's two switches.
class FishingGameAudioManager : public GenericSingleton<FishingGameAudioManager> {
 public:
  static void Describe(Type<FishingGameAudioManager>& type);

  // Within `minDistance` of the anchor a sound is at full volume; kInfinity makes it so everywhere.
  void PlaySFX(SFX sfx, const Ref<SceneObject>& anchor = {}, float minDistance = 5);
  void StopAllLoopingSFX();
  // Does not look for duplicates; RandomAudioTrigger asks IsLooping() first.
  void AddLoopingSFX(const Ref<RandomAudioTrigger>& trigger) { _loopingSFX.push_back(trigger); }
  bool IsLooping(const Ref<RandomAudioTrigger>& trigger) const;

  // Does nothing when the track is already the current one, unless forcePlay is set. With useFade
  // the old track fades out first.
  void PlayMusic(MusicTrack track, bool useFade, bool forcePlay);
  // Keeps _currentTrack, so that the music can be started again.
  void StopMusic();

 private:
  void Enabling() override;
  void SetSceneMusic(bool inGame);
  void SetSFXState(bool on);
  void SetMusicState(bool on);

  Routine StartMusicWhenReady();
  Routine ChangeMusicWithFade(MusicTrack track);
  void SwitchTo(MusicTrack track);

  std::vector<MusicTracks> _musicTracks;
  // The track that should be playing, as a copy of its row. It is empty until the first switch,
  // and stays set while music is off.
  std::optional<MusicTracks> _currentTrack;
  std::vector<SFXSounds> _sfxSounds;
  // Triggers whose loops were started and not yet ended by StopAllLoopingSFX().
  std::vector<Ref<RandomAudioTrigger>> _loopingSFX;
};

}  // namespace Pelorix
