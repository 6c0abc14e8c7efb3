#include "engine/ui/ui_inspector.h"
#include "gamedata/profile/player_profile_scriptable.h"
#include "gamedata/running_game.h"
#include "gamedata/settings/game_settings_manager.h"
#include "gamedata/settings/game_settings_scriptable.h"
#include "menus/settings/stage_selector.h"

namespace Pelorix {
namespace {

TEST(Settings, NameCountryAndSwitchesSurviveARestart) {
  const Playtest::Options options = AfterTutorial();
  InOwnProcess([&] {
    StartGame(options);
    Playtest::Run("tap Home/Settings; wait 0.5; tap Music/Switch; tap Kilograms/Switch");
    Playtest::Run("tap EditName; wait 0.5; type <b>Åsa; tap Save; wait 0.5");
    Playtest::Run("tap EditCountry; wait 0.5; tap AL; tap AT; tap Done; wait 0.5");
    // The settings have been hidden twice by now, and each tap must still count once.
    Playtest::Run("tap Sounds/Switch");
  });
  InOwnProcess([&] {
    StartGame(options);
    const auto settings = GameSettingsManager::Instance();
    EXPECT_TRUE(UiInspector::ShowsText("<b>Åsa"));
    EXPECT_TRUE(Profile().PlayerHasCreatedName());
    EXPECT_EQ(Profile().GetPlayerNationality(), Nationalities::AT);
    Playtest::Run("tap Home/Settings; wait 0.5");
    EXPECT_FALSE(settings->IsMusicEnabled() || settings->IsSFXEnabled() || settings->IsUnitsKilogram());
    Playtest::Run("tap Music/Switch");
    EXPECT_TRUE(settings->IsMusicEnabled());
  });
}

using SettingsPopup = RunningGame;

TEST_F(SettingsPopup, ARefusedOrEmptyNameKeepsTheOldOne) {
  const std::string before = Profile().GetPlayerName();
  Playtest::Run("tap Home/Settings; wait 0.5; tap EditName; wait 0.5; type xHiTLerx; tap Save; wait 0.5");
  EXPECT_TRUE(UiInspector::ShowsText("another name"));
  Playtest::Run("tap Save; wait 0.5");
  EXPECT_FALSE(UiInspector::ShowsText("another name"));
  EXPECT_EQ(Profile().GetPlayerName(), before);
}

TEST_F(SettingsPopup, HidesASwitchThatTheGameDoesNotUse) {
  Config<GameSettingsScriptable>()->SFXUsed = false;
  Playtest::Run("tap Home/Settings; wait 0.5");
  EXPECT_FALSE(UiInspector::ShowsText("Sounds"));
  EXPECT_TRUE(UiInspector::ShowsText("Music"));
  EXPECT_FALSE(UiInspector::ShowsText("Vibration")) << "nothing in the game vibrates";
}

using StageStrip = RunningGame;

// Outside the pager, which would take a sideways drag for itself.
TEST_F(StageStrip, IsSwipedToAnotherStageWhereStagesAreSelectable) {
  Config<PlayerProfileScriptable>()->selectableStages = true;
  const Ref<StageSelector> strip = Spawn(R"([{use: ui/canvas, Canvas: {order: 50},
      children: [{use: menus/hub/road_widget, set: {Stages.Image: {color: "#00000000"}}}]}])")
                                       ->GetInChildren<StageSelector>();
  Playtest::Wait(1);
  EXPECT_EQ(strip->GetSelectedStage(), 0);

  Playtest::Run("drag 420 460 120 460; wait 2");
  EXPECT_EQ(strip->GetSelectedStage(), 1);
  EXPECT_TRUE(UiInspector::ShowsText(Registry().GetStageName(1)));
}

}  // namespace
}  // namespace Pelorix
