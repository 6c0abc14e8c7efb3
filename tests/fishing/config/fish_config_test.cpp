/*
 * Pins the arithmetic of fish weights, stars, points, coins and stat stacks on exact values, then
 * samples the random fish and lure draws often enough to check their proportions and trends.
 */
#include <map>

#include "fishing/config/fish_wrapper_scriptable.h"
#include "fishing/config/lure_wrapper_scriptable.h"
#include "fishing/state/stat_stack.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

TEST(FishConfig, BandsPointsAndCoins) {
  FishConfigScriptable fish;
  fish.MinWeight = 0.3f;
  fish.MaxWeight = 1.4f;
  fish.WeightMultiplier = 100;
  for (int stars = 1; stars <= 10; ++stars) {
    EXPECT_EQ(fish.CalculateStarCount(fish.GetMinWeight(stars)), stars)
        << "an edge belongs to the band above";
    EXPECT_EQ(fish.CalculateStarCount(fish.CalculateWeight(stars)), stars);
  }
  // Below the minimum weight there are no stars, while above the maximum the count stops at 10.
  EXPECT_EQ(fish.CalculateStarCount(0.29f), 0);
  EXPECT_EQ(fish.CalculateStarCount(50), 10);
  EXPECT_EQ(fish.CalculateWeight(-1), fish.MinWeight);
  EXPECT_EQ(fish.CalculateWeight(12), fish.MaxWeight);

  EXPECT_EQ(fish.CalculatePoints(0.375f), 37);
  // 0.375 * 100 is 37.5, which doubles to 75; dropping the fraction first would give 74.
  EXPECT_EQ(fish.CalculatePoints(0.375f, 10), 75) << "skill counts before the rounding";
  EXPECT_EQ(fish.CalculateCoinAmount(37, 150), 16);
  EXPECT_EQ(fish.CalculateCoinAmount(37, 0), 11);
  EXPECT_EQ(fish.CalculateCoinAmount(37, -5), 11);
}

TEST(FishConfig, StatStacksMultiplyAndCompound) {
  EXPECT_EQ(CalculateMultipliedValue({}, 7), 7);
  // Each entry is a percentage factor: 10 * 0.5 * 2 = 10.
  EXPECT_FLOAT_EQ(CalculateMultipliedValue({50, 200}, 10), 10);
  EXPECT_EQ(CalculateChancePercentage({}), 0);
  // Chances compound: 1.1 * 1.2 - 1 = 0.32.
  EXPECT_NEAR(CalculateChancePercentage({10, 20}), 0.32f, 1e-6);
  EXPECT_EQ(CalculateChancePercentage({-100}), 0);
}

TEST(FishConfig, TheDrawFollowsTheWeightsAndCanLeaveOutTheBoss) {
  const auto catalogue = Assets::Copy(Assets::Load<FishWrapperScriptable>("config/wrappers/fish"));
  catalogue->fishChances = {{FishRarity::Common, 1}, {FishRarity::Epic, 1}, {FishRarity::Boss, 2}};
  for (bool withBoss : {true, false}) {
    std::map<FishRarity, int> drawn;
    for (int i = 0; i < 4000; ++i)
      ++drawn[catalogue->GetFishConfig(catalogue->GetRandomFish(withBoss))->Rarity];
    // The size is read before the lookup below, since operator[] inserts a missing key.
    EXPECT_EQ(drawn.size(), withBoss ? 3u : 2u);
    // Epic holds 1 of 4 weight shares with the boss and 1 of 2 without; 120 is more than three
    // standard deviations.
    EXPECT_NEAR(drawn[FishRarity::Epic], withBoss ? 1000 : 2000, 120);
  }
  EXPECT_EQ(catalogue->GetFishConfig(kBossFish)->Rarity, FishRarity::Boss);
}

TEST(FishConfig, EachLureLevelBringsBiggerFish) {
  const auto lures = Assets::Load<LureWrapperScriptable>("config/wrappers/lures");
  int previous = 0;
  for (int level = 0; level <= 8; ++level) {
    int stars = 0;
    for (int i = 0; i < 500; ++i) stars += lures->GetFishSizeStars(level);
    EXPECT_GT(stars, previous) << level;
    previous = stars;
  }
  // A level as far out as 99 falls back to one star.
  EXPECT_EQ(lures->GetFishSizeStars(99), 1);
}

}  // namespace
}  // namespace Pelorix
