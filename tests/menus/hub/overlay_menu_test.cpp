/*
 * Walks through the ways that lead from the world to a menu and back, in one session and one after
 * the other. Each round has to end in the world with the menu closed, because the next one starts
 * from there.
 */
#include "duels/playsequence/integration_manager.h"
#include "framework/bootstrap/game_bootstrapper.h"
#include "gamedata/running_game.h"
#include "menus/hub/popup_menu_base.h"
#include "playtest/bot/bot.h"

namespace Pelorix {
namespace {

using OverlayMenu = RunningGame;

TEST_F(OverlayMenu, OpensEveryMenuOverTheWorldAndLeadsBackToTheMainMenu) {
  Playtest::Run("tap Play");
  Playtest::Until("the world", [] { return Bot::Find("OpenMenu").has_value(); });
  // The rods and powers are reached through the button that unfolds further ones, which needs half
  // a second before these can be tapped. The other ways are direct shortcuts.
  const std::pair<const char*, MenuIds> kWays[] = {
      {"tap OpenMenu; wait 0.5; tap OpenRods", MenuIds::Inventory},
      {"tap OpenMenu; wait 0.5; tap OpenPowers", MenuIds::Powers},
      {"tap LureButton", MenuIds::Lures},
      {"tap ShopShortcut", MenuIds::Shop},
      {"tap Counters/CoinsSlot/Coins", MenuIds::Shop},
      {"tap LeagueShortcut", MenuIds::League},
      {"tap TournamentShortcut", MenuIds::DailyQuests},
  };
  for (const auto& [way, menu] : kWays) {
    SCOPED_TRACE(way);
    Playtest::Run(fmt::format("{}; wait 0.5", way));
    EXPECT_EQ(Scenes::Find<PopupMenuBase>()->MenuId(), menu);
    EXPECT_EQ(GameBootstrapper::ScreenName(), EnumName(menu));
    Playtest::Run("tap CloseMenu; wait 0.5");
    // "Main Menu" is the screen's name in the world once the overlay is closed; the real main
    // menu, which the last script waits for, is called "Main".
    EXPECT_EQ(GameBootstrapper::ScreenName(), "Main Menu");
    EXPECT_TRUE(Bot::Find("OpenMenu"));
  }

  Playtest::Run("tap OpenMenu; wait 0.5; tap Leave; until screen Main; wait 3");
  EXPECT_FALSE(IntegrationManager::Instance()->InGame());
  EXPECT_TRUE(Bot::Find("Home/Play"));
}

}  // namespace
}  // namespace Pelorix
