/*
 * Plays each sound effect through the audio manager, counts the sources that start, and checks
 * that repeats are refused, finished sources disappear and the settings switches silence effects
 * and music.
 */
#include "engine/audio/audio_source.h"
#include "fishing/audio/fishing_game_audio_manager.h"
#include "gamedata/settings/game_settings_manager.h"
#include "support/saves.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

TEST(FishingAudio, PlaysEverySoundOnceAndObeysTheSwitches) {
  Playtest::Options options = AfterTutorial();
  options.scene = "FishingWorld";
  Playtest::Launch(options);
  Playtest::Wait(1);
  const auto audio = FishingGameAudioManager::Instance();
  const auto settings = GameSettingsManager::Instance();
  std::vector<Ref<AudioSource>> played;
  AudioSource::OnPlayed.SubscribeForever([&](const Ref<AudioSource>& source) { played.push_back(source); });
  // Returns how many sources this one call started. It empties played first, so the loop below
  // must copy the sources out before it plays the repeat.
  const auto play = [&](SFX sfx) {
    played.clear();
    audio->PlaySFX(sfx);
    return Count(played);
  };

  std::vector<Ref<AudioSource>> sources;
  for (SFX sfx : EnumValues<SFX>()) {
    play(sfx);
    sources.insert(sources.end(), played.begin(), played.end());
    EXPECT_EQ(play(sfx), 0) << "a repeat of " << EnumName(sfx);
  }
  EXPECT_EQ(sources.size(), EnumValues<SFX>().size());
  const auto stillThere = [&] {
    // A reference turns false once its source is destroyed, so this counts the sources that still
    // exist.
    return std::ranges::count_if(sources, [](auto& source) { return bool(source); });
  };
  Playtest::Wait(8);
  EXPECT_EQ(stillThere(), 2) << "only the loops";
  // The reeling loop is still running, so it is not started a second time.
  EXPECT_EQ(play(SFX::RodReeling), 0);

  settings->SetSFXEnabled(false);
  Playtest::Wait(0.5);
  EXPECT_EQ(stillThere(), 0);
  EXPECT_EQ(play(SFX::RodReeling), 0);
  settings->SetSFXEnabled(true);
  // Switching effects back on does not bring the loop back by itself; it plays when asked again.
  EXPECT_EQ(play(SFX::RodReeling), 1);

  const auto music = audio->Owner().Find("Music")->Get<AudioSource>();
  EXPECT_TRUE(music->IsPlaying());
  settings->SetMusicEnabled(false);
  EXPECT_FALSE(music->IsPlaying());
  settings->SetMusicEnabled(true);
  EXPECT_TRUE(music->IsPlaying());
}

}  // namespace
}  // namespace Pelorix
