/*
 * Checks small helpers one by one: an object pool, a weighted random pick, countdown texts, a
 * colour converter for JSON and some vector geometry. The tests share nothing, and most of their
 * cases sit at the edges, such as empty weights or negative times.
 */
#include "framework/common/color_nullable_converter.h"

#include "framework/common/object_pool.h"
#include "framework/common/random_value_utils.h"
#include "framework/common/time_span_formatter.h"
#include "framework/common/vector_math.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

TEST(ObjectPool, ReusesTheFirstFreeCopyAndHandsOutTheLastWhenItGrows) {
  Playtest::Prepare({});
  const auto parent = SceneObject::Create("Parent");
  ObjectPool pool;
  pool.InitializePool(SceneObject::Create("Flash"), 3, parent);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(pool.AcquireObject()->SiblingIndex(), i);
  // The fourth request finds no free copy. The pool grows from 3 to 5 and hands out the last,
  // index 4, leaving index 3 free.
  EXPECT_EQ(pool.AcquireObject()->SiblingIndex(), 4);
  pool.ReturnObject(parent->Child(1));
  // Both 1 and 3 are free now, and the lower index wins.
  EXPECT_EQ(pool.AcquireObject()->SiblingIndex(), 1);

  pool.AddObjectsToPool(25);
  while (pool.Count() == 30) pool.AcquireObject();
  // 5 + 25 made 30. The request that finds them all in use adds 3, a larger step than the 2 added
  // at a size of 3.
  EXPECT_EQ(pool.Count(), 33);
}

TEST(WeightedPick, FollowsTheWeights) {
  int picks[3] = {};
  for (int i = 0; i < 4000; ++i) ++picks[RandomValueUtils::GetWeightedArrayIndex({1, 0, 3})];
  // A quarter of 4000 picks is 1000. The standard deviation is about 27, so a margin of 120 hardly
  // ever fails by chance.
  EXPECT_NEAR(picks[0], 1000, 120);
  EXPECT_EQ(picks[1], 0);
  // Without any weight the last index is returned, and without any entries -1, which callers must
  // not use as an index.
  EXPECT_EQ(RandomValueUtils::GetWeightedArrayIndex({0, 0}), 1);
  EXPECT_EQ(RandomValueUtils::GetWeightedArrayIndex({}), -1);
}

TEST(CountdownText, StartsAtTheLargestUnit) {
  // Zero units after the largest are still written, as in 2h 0m 4s, and fractions are cut, so half
  // a second reads 0s. A negative time gives an empty exact text, but the coarse one still says <
  // 1s.
  const std::tuple<double, const char*, const char*> cases[] = {
      {86400, "1d 0h 0m 0s", "1d"}, {7204, "2h 0m 4s", "< 1d"}, {61, "1m 1s", "< 1h"},
      {59, "59s", "< 1m"},          {0.5, "0s", "< 1s"},        {-90, "", "< 1s"}};
  for (const auto& [seconds, exact, coarse] : cases) {
    EXPECT_EQ(TimeSpanFormatter::TimeSpanToCountdownText(TimeSpan::FromSeconds(seconds)), exact);
    EXPECT_EQ(TimeSpanFormatter::TimeSpanToAbstractCountdownText(TimeSpan::FromSeconds(seconds)), coarse);
  }
}

TEST(ColorNullableConverter, KeepsSixHexadecimalDigits) {
  EXPECT_EQ(ToJson(FromJson<ColorNullableConverter>("\"00FF80\"")), "\"00FF80\"");
  EXPECT_EQ(ToJson(ColorNullableConverter{}), "\"000000\"");
  EXPECT_THROW(FromJson<ColorNullableConverter>("\"00FFZZ\""), DataError);
}

TEST(Vector3Math, KnowsItsSides) {
  EXPECT_NEAR(Vector3Math::GetSignedAngle(kRight, kForward, kUp), -90, 1e-3);
  EXPECT_TRUE(Vector3Math::IsPointAccrossLine(Vec3(0), kForward, -kRight));
  // Only the 2 to the side counts. The height of 9 is ignored, and so is the 7 along the line,
  // though it lies past the 5.
  EXPECT_FLOAT_EQ(Vector3Math::GetPointDistanceToLine(Vec3(0), kForward * 5.0f, {-2, 9, 7}), 2);
}

}  // namespace
}  // namespace Pelorix
