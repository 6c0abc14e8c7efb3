/*
 * Plays whole duels with a bot, from the menu or straight from the world, and compares the screen,
 * the profile and the world's state before and after. Most tests get into a duel with StartADuel
 * or AcceptADuel, let it run to its results and claim the reward. FinishDuel carries the common
 * checks of stars, league score, duel count and win streak, whichever way the duel ends.
 */
#include "duels/duel/duel_area_trigger.h"
#include "duels/duel_fixture.h"
#include "fishing/hud/fishing_overlays.h"
#include "gamedata/inventory/item_config_scriptable.h"
#include "gamedata/rewards/reward_config_scriptable.h"
#include "gamedata/running_game.h"
#include "progression/chests/timed_chest_manager.h"
#include "progression/league/league_manager.h"

namespace Pelorix {
namespace {

using namespace Duels;

int LeagueScore() { return LeagueManager::Instance()->GetPlayerScore(); }
bool ShowsTheWayToTheMarket() {
  return Scenes::Find<FishingOverlays>()->Owner().FindDescendant("MarketMarker")->IsActiveSelf();
}
int StarsOf(RewardIds reward) { return Registry().GetRewardConfig(reward)->stars; }

// The player's stars as the result shows them.
std::string ShownStars() {
  // Finds the label by the end of its path, so it doesn't matter under which parent the result is
  // shown. Without such a label the answer is "none", which can't equal a number.
  for (const UiElement& element : UiInspector::Elements()) {
    if (element.object->Path().ends_with("Mine/Header/Stars/Amount")) return element.text;
  }
  return "none";
}

void PressPlay(Bot& bot) {
  // Entering a match must cost energy, so the amount is noted before the bot's turns lead from the
  // menu into the world. Fishers being there is the sign of arrival.
  const auto energy = Wallet().GetCurrencyAmount(CurrencyIds::Energy);
  Repeat("the world", [&] { bot.TakeTurn(); }, [] { return !Fishers().empty(); });
  EXPECT_LT(Wallet().GetCurrencyAmount(CurrencyIds::Energy), energy);
  EXPECT_GE(Fishers().size(), 8u);
  EXPECT_LE(Fishers().size(), 15u);
  Playtest::Wait(2);
}

// Gives whether the player won, having checked what that brought.
bool FinishDuel(Bot& bot, const std::function<void()>& play) {
  // These must be read before the duel is played, since the checks below compare them with what
  // the claim has changed.
  const int leagueScore = LeagueScore();
  const int stars = Profile().GetStarCount();
  const int duels = World::State()->GetDuelCount();
  Repeat("the results", play, [] { return !DuelManager::IsDuelActive(); });
  Playtest::Wait(1);
  const bool won = DuelManager::Instance()->IsPlayerWinner();
  EXPECT_TRUE(UiInspector::ShowsText(won ? "You win!" : "You lose"));
  const int change = StarsOf(won ? RewardIds::MatchReward1 : RewardIds::MatchLoseReward1);
  // Never a count below nothing, which the profile would not keep.
  EXPECT_EQ(ShownStars(), std::to_string(std::max(0, stars + change)));
  // The shown stars are checked before the claim, the stored ones after it.
  Claim(bot);

  EXPECT_EQ(LeagueScore(), std::max(0, leagueScore + change));
  EXPECT_EQ(Profile().GetStarCount(), std::max(0, stars + change));
  EXPECT_EQ(World::State()->GetDuelCount(), duels + 1);
  EXPECT_EQ(Profile().GetWinStreak() > 0, won);
  return won;
}

TEST(Duel, IsWonAndLostAndThePlayerComesBackForMore) {
  Playtest::Options options = AfterTutorial();
  StartGame(options);
  Bot bot;
  PressPlay(bot);
  // A duel equips lures of its own, so the player's lure is noted here and must be back on
  // afterwards.
  const ItemIds ownLure = World::State()->GetEquippedLureId();

  bool won = false;
  // The bot may lose, so it gets up to three duels to win one. The next loop relies on the win, as
  // it begins only while `won` is true.
  for (int tries = 0; !won && tries < 3; ++tries) {
    StartADuel(bot);
    won = FinishDuel(bot, [&] { bot.TakeTurn(); });
  }
  ASSERT_TRUE(won);
  EXPECT_GT(DuelManager::Instance()->PlayerScore(), 0);
  EXPECT_NE(TimedChestManager::Instance()->GetAnyChest(), TimedChestManager::kNoSlot);
  EXPECT_EQ(World::State()->GetEquippedLureId(), ownLure);

  // Even one who never casts wins on a tie, when the opponent lands neither target fish.
  for (int tries = 0; won && tries < 3; ++tries) {
    // The play function is empty here, so the player stands idle until time runs out.
    StartADuel(bot);
    won = FinishDuel(bot, [] {});
  }
  ASSERT_FALSE(won);

  ComeBackToTheWorld(bot);
  Playtest::Run("tap OpenMenu; wait 1; tap Leave");
  Playtest::Until("the menu", [] { return Fishers().empty() && Bot::Find("Play"); });
  PressPlay(bot);
  StartADuel(bot);
}

TEST(Duel, IsLostByWalkingOutOfTheDuelArea) {
  World::Enter();
  Bot bot;
  StartADuel(bot);
  const Vec3 dock = Scenes::Find<DuelAreaTrigger>()->Owner().Position();
  // Seven units behind the trigger, against its forward direction, which is outside the duel area.
  const Vec3 shore = dock - Scenes::Find<DuelAreaTrigger>()->Owner().Forward() * 7.0f;
  World::JumpTo(shore);

  // A short trip out brings the warning, but coming back in time keeps the duel alive, even 6
  // seconds later.
  World::Walk(dock);
  Playtest::Wait(2);
  World::Walk(shore);
  EXPECT_TRUE(UiInspector::ShowsText("Return to duel area"));
  World::Walk(dock);
  Playtest::Wait(6);
  ASSERT_TRUE(DuelManager::IsDuelActive());

  const double leftAt = GameTime::PreciseReal();
  // With no stars to begin with, the loss also tries the lower limit: the count must stay at 0.
  ASSERT_EQ(Profile().GetStarCount(), 0);
  EXPECT_FALSE(FinishDuel(bot, [&] { WalkTowards(bot, shore); }));
  // A duel runs for 90 seconds, so an end within 20 can only come from leaving the area.
  EXPECT_LT(GameTime::PreciseReal() - leftAt, 20);
  Playtest::Wait(1);
  EXPECT_TRUE(CanWalk());
  EXPECT_FALSE(ShowsTheWayToTheMarket()) << "the bag is empty";
}

TEST(Duel, HidesTheWayToTheMarketWhileItLasts) {
  World::Enter();
  // The walk to a fisher may cross a market's pad, which would buy from the bag; a full market buys nothing.
  World::State()->SetFishMongerFishCount(FishingGameManager::GetFishMongerMaxFishCount());
  while (!World::State()->IsFishBagFull()) {
    World::State()->AddFishToBag(MakeShared<FishDataObject>(FishIds::Fish3, 1, 0), false);
  }
  // The fish were put straight into the bag, so the event is raised by hand here, and the marker
  // must be on before the duel can be seen to hide it.
  FishingGameManager::OnFishInventoryFull.Raise(true);
  EXPECT_TRUE(ShowsTheWayToTheMarket());
  Bot bot;
  StartADuel(bot);
  // With a bag that is no longer full, a hidden marker would say nothing about the duel.
  ASSERT_TRUE(World::State()->IsFishBagFull()) << "sold on the way to the duel";
  EXPECT_FALSE(ShowsTheWayToTheMarket());
  WaitForResults();
  Claim(bot);
  ASSERT_TRUE(World::State()->IsFishBagFull());
  EXPECT_TRUE(ShowsTheWayToTheMarket());
}

TEST(Duel, StartsWithoutAPickAndRunsForAMinuteAndAHalf) {
  World::Enter();
  Bot bot;
  AcceptADuel(bot);
  EXPECT_FALSE(Bot::Find("StartDuel"));
  // Still waiting after 18 seconds and begun within 3 more: the duel starts by itself although
  // nobody picked a lure.
  Playtest::Wait(18);
  EXPECT_FALSE(DuelManager::IsDuelActive());
  Playtest::Until("the start", DuelManager::IsDuelActive, 3);
  const double start = GameTime::PreciseReal();
  EXPECT_TRUE(UiInspector::ShowsText("01:30"));
  // Two different lures must have been chosen for the player, with the first one already equipped.
  const DuelManager::Lures lures = DuelManager::Instance()->GetSelectedDuelLures();
  ASSERT_EQ(lures.size(), 2u);
  EXPECT_NE(lures.at(0), lures.at(1));
  EXPECT_EQ(World::State()->GetEquippedLureId(), lures.at(0)->itemId);

  // 46 seconds is just past the middle of the 90, when the prompt to switch appears. Taking the
  // second lure must both equip it and clear the prompt.
  Playtest::Run("wait 46");
  EXPECT_TRUE(UiInspector::ShowsText("Switch your lure"));
  Playtest::Run("tap LureTwo; wait 0.5");
  EXPECT_FALSE(UiInspector::ShowsText("Switch your lure"));
  EXPECT_EQ(World::State()->GetEquippedLureId(), lures.at(1)->itemId);
  Playtest::Until("the results", [] { return !DuelManager::IsDuelActive(); });
  EXPECT_NEAR(GameTime::PreciseReal() - start, 90, 3);
}

TEST(Duel, WarnsOnceOfFullChestSlots) {
  World::Enter();
  while (TimedChestManager::Instance()->HasFreeChestSlot()) TimedChestManager::Instance()->DebugAddChest();
  Bot bot;
  AcceptADuel(bot);
  Playtest::Run("until text Chests full; tap ChestSlotWarning/Frame/Close; wait 1");
  // Closing the warning calls the duel off for both sides. The slots are still full, yet the next
  // attempt must get through to a duel.
  EXPECT_FALSE(PlayerCharacter::isDueling);
  EXPECT_TRUE(std::ranges::none_of(Fishers(), [](const auto& fisher) { return fisher->GetIsDueling(); }));
  StartADuel(bot);
}

TEST(Duel, CanBeLeftForTheMenuAndLeavesNothingBehind) {
  StartGame(AfterTutorial());
  Bot bot;
  PressPlay(bot);
  StartADuel(bot);
  Playtest::Run("wait 5; tap OpenMenu; wait 1");
  // The duel's lure buttons lie under the menu, out of reach.
  int lures = 0;
  for (const UiElement& element : UiInspector::Elements()) {
    if (element.object->Name() != "LureOne" && element.object->Name() != "LureTwo") continue;
    ++lures;
    EXPECT_TRUE(element.covered) << element.object->Name();
  }
  // Without this count the loop would pass even if it had found no lure button at all.
  EXPECT_EQ(lures, 2);
  Playtest::Run("tap Leave");
  Playtest::Until("the menu", [] { return Fishers().empty() && Bot::Find("Play"); });
  PressPlay(bot);
  // The duel was left halfway, so the new world must not take the player for a dueller, and
  // another duel must run to its end.
  EXPECT_FALSE(PlayerCharacter::isDueling);
  StartADuel(bot);
  FinishDuel(bot, [] {});
}

TEST(Duel, EndsEvenWithoutItsReward) {
  World::Enter();
  // As if their files were missing.
  const_cast<GameWrapper::Table<RewardIds, RewardConfigScriptable>&>(Registry().RewardConfigs()) = {
      {RewardIds::None, nullptr}};
  Bot bot;
  StartADuel(bot);
  WaitForResults();
  Claim(bot);
  // The claim still goes through, but brings no experience.
  EXPECT_EQ(Profile().GetPlayerExperience(), 0);
}

}  // namespace
}  // namespace Pelorix
