/*
 * Checks the arithmetic of a catch, its length and the damage of each tick, with plain numbers and
 * no world.
 */
#include "fishing/minigame/catch_rules.h"

#include "engine/core/math.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

TEST(CatchRules, SpeedShortensAGameButNeverToNothing) {
  EXPECT_FLOAT_EQ(ShortenedBySpeed(18, 1.2f), 14.4f);
  // At 1.2 a fifth of the 18 seconds goes; at 2 none would be left, so one second remains.
  EXPECT_EQ(ShortenedBySpeed(18, 2), 1);
  EXPECT_EQ(ShortenedBySpeed(18, 2.5f), 1);
}

TEST(CatchRules, AGameOfWholeSecondsEndsOnHeavyBlows) {
  EXPECT_EQ(CreateFishDamage(8, 41, 100, 10), 20);
  EXPECT_EQ(CreateFishDamage(9, 21, 100, 10), 15);
  EXPECT_EQ(CreateFishDamage(10, 6.5f, 100, 10), 6);
}

TEST(CatchRules, AFishLastsUntilTheLastTickAndNoLonger) {
  for (const float seconds : {1.0f, 10.0f, 13.3f, 18.0f}) {
    for (int game = 0; game < 100; ++game) {
      float hp = 150;
      int ticks = 0;
      while (hp >= 1) hp -= static_cast<float>(CreateFishDamage(++ticks, hp, 150, seconds));
      // Parts of a second cost a whole tick: 13.3 seconds take 14.
      ASSERT_EQ(ticks, CeilToInt(seconds));
    }
  }
}

}  // namespace
}  // namespace Pelorix
