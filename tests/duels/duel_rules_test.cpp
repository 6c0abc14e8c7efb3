/*
 * Checks the rules of a duel without a running world: how an opponent's catch is shaped, how its
 * strategy is drawn and which reward a result earns. The first two involve chance, so they are
 * drawn many times and held to bounds or proportions; the rewards are compared one by one.
 */
#include <map>

#include "duels/duel/duel_end_screen.h"
#include "duels/duel/duel_scores.h"
#include "fishing/config/fish_config_scriptable.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

constexpr int kDraws = 300;

TEST(AIScoreShaper, KeepsEachCatchWithinWhatTheStrategyAllows) {
  // Ten points to a star, from 100.
  FishConfigScriptable species;
  species.MinWeight = 10;
  species.MaxWeight = 20;
  species.WeightMultiplier = 10;

  using enum AIStrategy;
  // The bounds are inclusive. In the percentage case 240 is the player's 200 and 20 percent more;
  // in the lead case 140 and the other target's 60 make 200, as much as the player's 100 and 100.
  const struct {
    const char* what;
    AIScoreShaper shaper;
    int target, points, least, most;
  } cases[] = {
      {"a first score with nothing to beat is a one-star fish", {WinTwoUpdate, 20, {}, {}}, 0, 999, 100, 110},
      {"a first score trails the player's", {WinTwoUpdate, 20, {{0, 80}}, {}}, 1, 999, 50, 80},
      {"and is never negative", {LoseNoUpdate, 0, {{10, 0}}, {}}, 0, 999, 0, 10},
      {"a winner beats the player by the percentage",
       {WinTwoUpdate, 20, {{200, 0}}, {{0, 5}}},
       0,
       1,
       200,
       240},
      {"or lands up to three stars", {WinTwoUpdate, 20, {{200, 0}}, {{5, 0}}}, 1, 1, 100, 130},
      {"a loser's lead is taken away", {LoseTwoUpdate, 0, {{100, 100}}, {{50, 60}}}, 0, 300, 129, 140},
      {"but only down to just under 90", {LoseTwoUpdate, 0, {}, {{50, 0}}}, 1, 300, 78, 89},
      {"a small catch stays", {LoseOneUpdate, 0, {}, {{50, 0}}}, 0, 89, 89, 89},
      {"as does one that would not score", {LoseTwoUpdate, 0, {}, {{150, 0}}}, 0, 120, 120, 120},
  };
  for (const auto& test : cases) {
    // One draw could land inside the bounds by luck, so each case is repeated; the first miss ends
    // the test and prints its case.
    for (int draw = 0; draw < kDraws; ++draw) {
      const int points = test.shaper.Shape(test.target, species, test.points);
      ASSERT_TRUE(points >= test.least && points <= test.most) << test.what << ": " << points;
    }
  }
}

TEST(AIDifficulty, DrawsStrategiesByTheirWeights) {
  // With no weights given there is nothing to draw from, and the answer falls back to
  // LoseNoUpdate.
  EXPECT_EQ(AIDifficulty{}.GetStrategy(), AIStrategy::LoseNoUpdate);
  const AIDifficulty row{.loseOneUpdate = 1, .winTwoUpdate = 3};
  std::map<AIStrategy, int> drawn;
  // Weights of 1 and 3 over 1200 draws should give about 300 and 900. The tolerance of 60 is four
  // standard deviations, so chance rarely breaks it.
  for (int draw = 0; draw < 4 * kDraws; ++draw) ++drawn[row.GetStrategy()];
  EXPECT_EQ(drawn.size(), 2u);
  EXPECT_NEAR(drawn[AIStrategy::LoseOneUpdate], kDraws, kDraws / 5);
}

TEST(DuelRewards, GoByLeagueAndOutcomeOnceTheTutorialIsOver) {
  using enum RewardIds;
  // The arguments are whether the tutorial is over, whether the player won, and the league. The
  // values sit on both sides of the band edges, 2 and 3 or 5 and 6, and 40 shows that the last
  // band is open upward.
  const auto bands = DuelEndScreen::DuelRewardBands;
  EXPECT_EQ(bands(false, false, 6), RiggedTutorialMatchReward1);
  EXPECT_EQ(bands(true, true, 2), MatchReward1);
  EXPECT_EQ(bands(true, true, 3), MatchReward2);
  EXPECT_EQ(bands(true, false, 5), MatchLoseReward2);
  EXPECT_EQ(bands(true, false, 6), MatchLoseReward3);
  EXPECT_EQ(bands(true, true, 40), MatchReward3);
}

}  // namespace
}  // namespace Pelorix
