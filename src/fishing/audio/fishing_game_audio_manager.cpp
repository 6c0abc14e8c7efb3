/*
 * Plays effects and music as far as the player's settings allow. The chosen track is remembered
 * apart from whether it sounds: SwitchTo() records it even with music off, so that SetMusicState()
 * can start it when the switch goes on. Looping effects are kept in a list, which is stopped as a
 * whole when the game is left or effects are turned off.
 */
#include "fishing/audio/fishing_game_audio_manager.h"

#include "duels/playsequence/integration_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "fishing/audio/fade_audio_source.h"
#include "fishing/audio/random_audio_trigger.h"
#include "gamedata/settings/game_settings_manager.h"

namespace Pelorix {
namespace {

constexpr float kMusicFadeSeconds = 1;

}  // namespace

REGISTER_TYPE(FishingGameAudioManager);

void SFXSounds::Describe(Type<SFXSounds>& type) {
  type.Field("sfx", &SFXSounds::sfx).Field("AudioTrigger", &SFXSounds::AudioTrigger);
}

void MusicTracks::Describe(Type<MusicTracks>& type) {
  type.Field("music", &MusicTracks::music).Field("musicPlayer", &MusicTracks::musicPlayer);
}

void FishingGameAudioManager::Describe(Type<FishingGameAudioManager>& type) {
  type.Base<SingletonBase>()
      .Field("_musicTracks", &FishingGameAudioManager::_musicTracks)
      .Field("_sfxSounds", &FishingGameAudioManager::_sfxSounds);
}

void FishingGameAudioManager::Enabling() {
  ListenWhileEnabled(IntegrationManager::OnInGameChanged, &FishingGameAudioManager::SetSceneMusic);
  ListenWhileEnabled(GameSettingsManager::OnSFXChanged, &FishingGameAudioManager::SetSFXState);
  ListenWhileEnabled(GameSettingsManager::OnMusicChanged, &FishingGameAudioManager::SetMusicState);
  Start(StartMusicWhenReady());
}

Routine FishingGameAudioManager::StartMusicWhenReady() {
  // The music's source is enabled after this component.
  co_await NextFrame();
  // SwitchTo() reads the settings, so they must be there first.
  co_await UntilInitialized<GameSettingsManager>();
  PlayMusic(MusicTrack::GameLoop, false, false);
}

void FishingGameAudioManager::PlaySFX(SFX sfx, const Ref<SceneObject>& anchor, float minDistance) {
  if (!GameSettingsManager::Instance()->IsSFXEnabled()) return;
  for (const SFXSounds& row : _sfxSounds) {
    // Each row with this effect sounds, so several can play together.
    if (row.sfx == sfx) row.AudioTrigger->PlaySound(anchor, minDistance);
  }
}

void FishingGameAudioManager::StopAllLoopingSFX() {
  // The list is emptied before the triggers stop, so none of them still counts as looping.
  for (const auto& trigger : std::exchange(_loopingSFX, {})) trigger->StopSounds();
}

bool FishingGameAudioManager::IsLooping(const Ref<RandomAudioTrigger>& trigger) const {
  return std::ranges::count(_loopingSFX, trigger) > 0;
}

void FishingGameAudioManager::PlayMusic(MusicTrack track, bool useFade, bool forcePlay) {
  if (_currentTrack && _currentTrack->music == track && !forcePlay) return;
  // Ends a fade still under way, which would otherwise switch to its own track later.
  StopAllRoutines();
  if (useFade) {
    Start(ChangeMusicWithFade(track));
  } else {
    SwitchTo(track);
  }
}

Routine FishingGameAudioManager::ChangeMusicWithFade(MusicTrack track) {
  // Only the old track fades; the new one starts at full volume.
  if (_currentTrack) co_await FadeAudioSource::StartFade(_currentTrack->musicPlayer, kMusicFadeSeconds, 0);
  SwitchTo(track);
}

void FishingGameAudioManager::SwitchTo(MusicTrack track) {
  const auto row = std::ranges::find(_musicTracks, track, &MusicTracks::music);
  // A track without a row leaves the current one as it is.
  if (row == _musicTracks.end()) return;
  StopMusic();
  _currentTrack = *row;
  if (!GameSettingsManager::Instance()->IsMusicEnabled()) return;
  // An earlier fade may have left it at 0.
  row->musicPlayer->volume = 1;
  row->musicPlayer->Play();
}

void FishingGameAudioManager::StopMusic() {
  for (const MusicTracks& row : _musicTracks) row.musicPlayer->Stop();
}

void FishingGameAudioManager::SetSceneMusic(bool inGame) {
  if (!inGame) return StopAllLoopingSFX();
  PlayMusic(MusicTrack::GameLoop, true, false);
}

void FishingGameAudioManager::SetSFXState(bool on) {
  if (!on) StopAllLoopingSFX();
}

void FishingGameAudioManager::SetMusicState(bool on) {
  if (!on) return StopMusic();
  // Forced, since this track is already the current one and PlayMusic() would otherwise return at
  // once.
  if (_currentTrack) PlayMusic(_currentTrack->music, false, true);
}

}  // namespace Pelorix
