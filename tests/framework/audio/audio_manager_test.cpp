/*
 * Checks which clips are played, by listening to the event that every audio source raises. The
 * fixture launches the game and collects clip names, and each test triggers sounds through the
 * manager or through taps and then takes the names gathered so far. The last test stands apart and
 * follows the timing of a button's shine.
 */
#include "framework/audio/audio_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_clip.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "gamedata/settings/game_settings_manager.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class AudioManagerTest : public testing::Test {
 protected:
  void SetUp() override {
    Playtest::Launch({});
    Playtest::Run("start");
    AudioSource::OnPlayed.SubscribeForever([this](const Ref<AudioSource>& source) {
      _played.push_back(source->clip->AssetName());
      _lastVolume = source->volume;
    });
  }

  // Hands over the names and leaves the list empty, so each check sees only what was played since
  // the one before.
  std::vector<std::string> TakePlayed() { return std::exchange(_played, {}); }

  std::vector<std::string> _played;
  float _lastVolume = 0;
};

TEST_F(AudioManagerTest, EveryIdHasItsOwnSoundAndLeavesNoSourceBehind) {
  const Ref<AudioManager> manager = AudioManager::Instance();
  // With game time stopped the sources must still be gone after the wait, so their removal cannot
  // depend on scaled time.
  GameTime::SetScale(0);
  for (const UISounds id : EnumValues<UISounds>()) manager->PlayUISFX(id);
  for (const LootSounds id : EnumValues<LootSounds>()) manager->PlayLootSFX(id);
  // A set drops repeats: 24 distinct names mean that no two ids share a clip.
  EXPECT_EQ(std::set(_played.begin(), _played.end()).size(), 24u);
  Playtest::Wait(4);
  EXPECT_THAT(manager->Owner().GetAllInChildren<AudioSource>(), IsEmpty());
}

TEST_F(AudioManagerTest, DropsQuickRepeatsKeepsAVolumeAndObeysTheSwitch) {
  const Ref<AudioManager> manager = AudioManager::Instance();
  manager->PlayLootSFX(LootSounds::RewardCoins, 0.3f);
  Playtest::Step(2);
  // Two frames after the first play the repeat is dropped; three frames later the same sound plays
  // again.
  manager->PlayLootSFX(LootSounds::RewardCoins);
  EXPECT_THAT(TakePlayed(), ElementsAre("reward_coins"));
  Playtest::Step(3);
  manager->PlayLootSFX(LootSounds::RewardCoins);
  EXPECT_THAT(TakePlayed(), ElementsAre("reward_coins"));
  // The last call named no volume, so the 0.3 given to the first one has stuck to this sound.
  EXPECT_EQ(_lastVolume, 0.3f);

  GameSettingsManager::Instance()->SetSFXEnabled(false);
  manager->PlayLootSFX(LootSounds::ChestOpen);
  manager->PlayUISFX(UISounds::Notification1);
  EXPECT_THAT(TakePlayed(), IsEmpty());
}

TEST_F(AudioManagerTest, TheKitsControlsClickAfterTheirFirstHalfSecond) {
  const Ref<SceneObject> screen = Spawn(R"(
- name: Screen
  use: ui/canvas
  Canvas: {order: 200}
  children:
    - {name: Flip, use: ui/toggle, UiRect: {at: [0, 300]}}
    - {name: Vanish, use: ui/button, Button: {onClick: [{call: ./SceneObject.SetActive, with: false}]}})");
  // Keeps the test's screen alive if the game changes scenes during the waits.
  screen->KeepAcrossScenes();
  Playtest::Run("wait 0.1; tap Vanish");
  EXPECT_THAT(TakePlayed(), IsEmpty());
  // The silent tap did reach the button, whose click hides it, so it has to be shown again for the
  // second tap.
  screen->Find("Vanish")->SetActive(true);
  Playtest::Run("wait 0.6; tap Vanish");
  EXPECT_THAT(TakePlayed(), ElementsAre(StartsWith("button_")));
  Playtest::Run("tap Flip; wait 0.2; tap Flip; wait 0.2; tap Flip");
  EXPECT_THAT(TakePlayed(), ElementsAre("toggle_negative", "toggle_positive", "toggle_negative"));
}

TEST(ButtonShine, CrossesAfterEachInterval) {
  Playtest::Prepare({});
  const Ref<SceneObject> shine =
      Spawn("[{name: Shine, UiRect: {}, Image: {}, ButtonShine: {_shineImage: .}}]");
  const Ref<Image> image = shine->Get<Image>();
  // One pass lasts 3.05 seconds: hidden at 1.8, near the middle at 2.5, and over after the last
  // 0.55. The second pass shows that the shine repeats.
  for (int pass = 0; pass < 2; ++pass) {
    Playtest::Wait(1.8);
    EXPECT_FALSE(image->IsEnabled());
    Playtest::Wait(0.7);
    EXPECT_TRUE(image->IsEnabled());
    EXPECT_NEAR(shine->Get<UiRect>()->AnchorMax().x, 0.5f, 0.1f);
    Playtest::Wait(0.55);
  }
}

}  // namespace
}  // namespace Pelorix
