/*
 * Checks the sound chain from recipe to ear: shipped clips are rendered and inspected, note texts
 * are parsed, and a source is listened to through a loopback device. Pitch is measured by counting
 * waves and loudness by the highest sample. The listening test changes one source step by step, so
 * each expectation builds on the settings made before it.
 */
#include <thread>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/synthesizer.h"
#include "engine/engine.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

constexpr int kLeft = 0, kRightChannel = 1;

// Samples alternate between left and right. Dividing by 4 before doubling gives an even start, so
// adding the channel stays on that channel: 10 samples start at 4 for left and 5 for right.
float Peak(const std::vector<float>& stereo, int channel) {
  float peak = 0;
  // The first half is left out: changes of level are eased in.
  for (size_t i = stereo.size() / 4 * 2 + channel; i < stereo.size(); i += 2)
    peak = std::max(peak, std::abs(stereo[i]));
  return peak;
}

// Counts one crossing per wave, so a second of sound gives its frequency. A stride of 2 reads the
// left channel of a stereo buffer, a stride of 1 a mono one.
int RisingCrossings(const std::vector<float>& samples, size_t stride) {
  int count = 0;
  for (size_t i = stride; i < samples.size(); i += stride)
    count += samples[i - stride] < 0 && samples[i] >= 0;
  return count;
}

class AudioTest : public testing::Test {
  void SetUp() override { Playtest::Prepare({}); }
};

TEST_F(AudioTest, NoShippedSoundClipsOrClicks) {
  for (const char* folder : {"sounds/ui", "sounds/loot", "sounds/fishing", "sounds/duel", "sounds/music"}) {
    const std::vector<std::string> names = Assets::NamesIn(folder);
    EXPECT_FALSE(names.empty()) << folder;
    for (const std::string& name : names) {
      SCOPED_TRACE(name);
      const Shared<SoundClip> clip = Assets::Load<SoundClip>(name);
      const std::vector<float> samples = Synthesizer::Render(*clip);
      EXPECT_NEAR(static_cast<float>(samples.size()), clip->Length() * Synthesizer::kSampleRate, 1);
      EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 0.9f; }));
      // The step across a loop's seam, or from and to silence.
      EXPECT_NEAR(samples.front(), samples.back(), 0.02f);
      // The tolerance above suits the seam of a loop; a clip that plays once has to end in exact
      // silence.
      if (clip->loopSeconds == 0) EXPECT_EQ(samples.back(), 0);
    }
  }
}

TEST(SynthesizerTest, PlaysNotesInTuneAndRefusesBadRecipes) {
  // A4 for two steps lasts one second and gives 440 waves; the rest and A#3 take half a second
  // each, the latter adding about 116. Together that is 2 seconds.
  const SoundRecipe recipe{.layers = {{.notes = "A4:2 | - A#3", .step = 0.5f, .legato = 1, .decay = 0.001f}}};
  EXPECT_NEAR(Synthesizer::LengthSeconds(recipe), 2, 0.01f);
  EXPECT_NEAR(RisingCrossings(Synthesizer::Render(recipe), 1), 440 + 233 / 2, 5);

  const SoundLayer bad[] = {{.notes = "H4"},     {.notes = "C"}, {.notes = "C4:0"}, {.notes = "C4:x"},
                            {.notes = "C4++E4"}, {.at = -1},     {.hold = 1e9f},    {.repeat = 0}};
  for (const SoundLayer& layer : bad) {
    EXPECT_THROW(Synthesizer::Validate({.layers = {layer}}), std::invalid_argument) << layer.notes;
  }
}

TEST_F(AudioTest, SourceKeepsTimeWithoutADevice) {
  const Ref<AudioSource> source = SceneObject::Create("Source")->Add<AudioSource>();
  source->clip = Assets::Load<SoundClip>("sounds/duel/win_fanfare");
  // Double pitch halves the playing time, so the end falls at 0.5 of the length, between the
  // checks at 0.4 and 0.6.
  source->pitch = 2;
  source->Play();
  Playtest::Wait(source->clip->Length() * 0.4f);
  EXPECT_TRUE(source->IsPlaying());
  Playtest::Wait(source->clip->Length() * 0.2f);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FALSE(AudioDevice::IsOpen());
}

TEST_F(AudioTest, WhatIsHeardFollowsPitchGroupAndDistance) {
  ASSERT_TRUE(AudioDevice::OpenLoopback());
  const Shared<SoundClip> tone = MakeShared<SoundClip>();
  tone->loopSeconds = 0.5f;
  tone->layers = {{.pitch = 400, .hold = 0.49f, .decay = 0.005f}};
  // The buffer may not be there as soon as Loaded returns, so the test waits for it before a
  // source plays the clip.
  tone->Loaded();
  while (!tone->Buffer()) std::this_thread::yield();

  SceneObject::Create("Ears")->Add<AudioListener>();
  const Ref<AudioSource> source = SceneObject::Create("Source")->Add<AudioSource>();
  source->clip = tone;
  source->loop = true;
  source->Play();
  // The step comes first so that changes to the source reach the device; then one second is
  // recorded, which lets crossings be read as hertz.
  const auto listen = [&] {
    Playtest::Step();
    return AudioDevice::Listen(1);
  };
  const float full = Peak(listen(), kLeft);
  EXPECT_GT(full, 0.2f);

  source->pitch = 1.5f;
  // 400 Hz at 1.5 times the pitch gives 600.
  EXPECT_NEAR(RisingCrossings(listen(), 2), 600, 15);
  source->output = MakeShared<MixerGroup>();
  source->output->volume = 0.5f;
  EXPECT_NEAR(Peak(listen(), kLeft), full / 2, 0.02f);

  source->spatialBlend = 1;
  source->minDistance = 5;
  source->maxDistance = 50;
  // The source moves to the right of the listener, beyond minDistance but within maxDistance:
  // fainter, and stronger on the right.
  source->Owner().SetPosition({20, 0, 0});
  const std::vector<float> aside = listen();
  EXPECT_GT(Peak(aside, kRightChannel), 2 * Peak(aside, kLeft));
  EXPECT_LT(Peak(aside, kRightChannel), full / 4);
  // At 60 the source is beyond maxDistance and silent. An infinite minDistance then cancels the
  // loss by distance, leaving just the group's half volume.
  source->Owner().SetPosition({0, 0, 60});
  EXPECT_LT(Peak(listen(), kLeft), 1e-3f);
  source->minDistance = kInfinity;
  EXPECT_NEAR(Peak(listen(), kLeft), full / 2, 0.02f);

  source->Owner().Destroy();
  EXPECT_LT(Peak(listen(), kLeft), 1e-3f);
}

}  // namespace
}  // namespace Pelorix
