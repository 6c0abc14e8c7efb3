#include "duels/duel/duel_manager.h"
#include "duels/duel_fixture.h"
#include "duels/playsequence/integration_manager.h"
#include "fishing/minigame/catching_ui.h"
#include "playtest/bot/angling.h"
#include "playtest/bot/duelling.h"

namespace Pelorix {
namespace {

// As the menu's button does.
void LeaveTheWorld() { IntegrationManager::Instance()->MatchEnded(false, 1, 2); }

// A habit that waits asks again afterwards whether what it was about is still there: here the world, and with
// it the catch panel or the duel's result, is left while the bot looks at them.
TEST(BotHabits, GoOnWhenTheWorldIsLeftWhileTheyLookAtACatch) {
  World::Enter();
  Bot bot;
  const Ref<CatchingUI> game = Scenes::Find<CatchingUI>();
  const auto fish = [&] {
    if (ReelIn(bot) || PlayerCharacter::isFishing) return;
    if (!(CanCast() && AimAndCast(bot))) WalkToShore(bot);
  };
  Duels::Repeat("a catch", fish, [&] { return game->IsShowingCatch(); });
  LeaveTheWorld();
  EXPECT_TRUE(AdmireCatch(bot));
  EXPECT_FALSE(game) << "the world is still there";
  EXPECT_EQ(bot.Tally("fish caught"), 1);
}

TEST(BotHabits, GoOnWhenTheWorldIsLeftWhileTheyReadADuelsResult) {
  World::Enter();
  Bot bot;
  Duels::StartADuel(bot);
  Duels::WaitForResults();
  ASSERT_TRUE(Bot::Find("ClaimDuel"));
  LeaveTheWorld();
  EXPECT_TRUE(ClaimDuelReward(bot));
  EXPECT_FALSE(DuelManager::InstanceExists()) << "the world is still there";
}

}  // namespace
}  // namespace Pelorix
