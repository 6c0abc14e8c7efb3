/*
 * Plays the settings menu through scripted taps and checks both what the screen shows and what the
 * profile and settings hold. A test that has to see a restart starts the game twice with the same
 * options, each time in its own process, so that the second start builds on what the first one
 * stored. The tests of the terms link put a failing opener first on the search path; it runs in
 * real time, so they wait by the clock as well as by game steps.
 */
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/platform/application.h"
#include "engine/platform/files.h"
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
    // The name starts like a markup tag and holds a non-ASCII letter, and both must be shown as
    // typed after the restart.
    Playtest::Run("tap EditName; wait 0.5; type <b>Åsa; tap Save; wait 0.5");
    // AL is tapped before AT and AT is expected later, so the second tap has to replace the first
    // choice.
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
    // The first run tapped each of these switches once, so all three must be off; a tap that
    // counted twice would have left its switch on.
    EXPECT_FALSE(settings->IsMusicEnabled() || settings->IsSFXEnabled() || settings->IsUnitsKilogram());
    Playtest::Run("tap Music/Switch");
    EXPECT_TRUE(settings->IsMusicEnabled());
  });
}

void ConfigureWindowed(bool windowed) {
  // Only headless changes. The data directory and the debug flag are read back and passed on,
  // since a field left out here would fall to its default.
  Application::Configure({.dataDirectory = Application::DataDirectory(),
                          .debugBuild = Application::IsDebugBuild(),
                          .headless = !windowed});
}

// Taps as in a window, where the browser fails only after the game has drawn on for a while. Only the tap has
// a window's platform (its click may look for a sound device); the rest plays as without one.
void TapWithABrowserThatFailsAfterAWhile(const std::string& what) {
  const std::string folder = Playtest::MakeTemporaryDirectory();
  const std::string opener = folder + "/xdg-open";
  Files::Write(opener, "#!/bin/sh\n/bin/sleep 1.5\nexit 1\n");
  chmod(opener.c_str(), 0700);
  // Standing first in PATH, the script is found before a real xdg-open. The change lasts as long
  // as the process, so callers run this in one of their own.
  setenv("PATH", fmt::format("{}:{}", folder, std::getenv("PATH")).c_str(), 1);
  ConfigureWindowed(true);
  Playtest::Run("tap " + what);
  ConfigureWindowed(false);
}

// Plays on in real time, as the opener runs in it, until the address shows.
bool ShowsInAFewSeconds(const std::string& url) {
  // The opener sleeps for 1.5 seconds, so 5 leave room for a slow machine, and a text that never
  // shows still ends the loop.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!UiInspector::ShowsText(url)) {
    if (std::chrono::steady_clock::now() >= end) return false;
    Playtest::Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

TEST(TermsLink, ShowsItsAddressWhenTheBrowserFailsAfterTheTap) {
  InOwnProcess([&] {
    Playtest::Launch(NewInstall());
    Playtest::Run("until screen TOS; wait 10");
    TapWithABrowserThatFailsAfterAWhile("Read the terms");
    const std::string url = Config<GameSettingsScriptable>()->TOSUrl;
    // This holds only while the opener sleeps, so nothing slow may come between the tap and this
    // check.
    EXPECT_FALSE(UiInspector::ShowsText(url)) << "the browser has not answered yet";
    EXPECT_TRUE(ShowsInAFewSeconds(url));
    EXPECT_FALSE(UiInspector::ShowsText("Read the terms")) << "the address stands in its place";
  });
  InOwnProcess([&] {
    StartGame(AfterTutorial());
    Playtest::Run("tap Home/Settings; wait 1");
    TapWithABrowserThatFailsAfterAWhile("Terms of Service");
    const std::string url = Config<GameSettingsScriptable>()->TOSUrl;
    EXPECT_FALSE(UiInspector::ShowsText(url));
    EXPECT_TRUE(ShowsInAFewSeconds(url));
  });
}

using SettingsPopup = RunningGame;

TEST_F(SettingsPopup, ARefusedOrEmptyNameKeepsTheOldOne) {
  const std::string before = Profile().GetPlayerName();
  Playtest::Run("tap Home/Settings; wait 0.5; tap EditName; wait 0.5; type xHiTLerx; tap Save; wait 0.5");
  EXPECT_TRUE(UiInspector::ShowsText("another name"));
  // Nothing is typed before this second Save: the refusal has to go and the old name has to stay.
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

  // The drag goes 300 units to the left at an unchanged height and must move the strip by one
  // stage, from 0 to 1.
  Playtest::Run("drag 420 460 120 460; wait 2");
  EXPECT_EQ(strip->GetSelectedStage(), 1);
  EXPECT_TRUE(UiInspector::ShowsText(Registry().GetStageName(1)));
}

}  // namespace
}  // namespace Pelorix
