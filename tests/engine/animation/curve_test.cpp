/*
 * Checks the easing functions at finely spaced points and the short YAML forms from which curves
 * are read, including forms that must be refused.
 */
#include "engine/animation/curve.h"

#include "support/testing.h"

namespace Pelorix {
namespace {

Curve Parse(const std::string& yaml) { return Curve::FromValue(Value::ParseYaml(yaml)); }

TEST(Easing, EveryEaseRunsFromStartToEndWithoutAJump) {
  constexpr int kSteps = 2000;
  for (Ease ease : EnumValues<Ease>()) {
    // Step jumps by its nature and would fail the test for smoothness. Shake and Punch end where
    // they began, at 0.
    if (ease == Ease::Step) continue;
    EXPECT_EQ(Eased(ease, 1), ease == Ease::Shake || ease == Ease::Punch ? 0 : 1) << EnumName(ease);
    for (int i = 0; i < kSteps; ++i) {
      ASSERT_NEAR(Eased(ease, float(i) / kSteps), Eased(ease, float(i + 1) / kSteps), 0.04) << EnumName(ease);
    }
  }
  EXPECT_FLOAT_EQ(Eased(Ease::OutCubic, 0.5f), 0.875f);
  EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1f, 0.001);
}

TEST(Curve, ReadsEachFormAndHoldsItsEnds) {
  // Before the first key and after the last the end values hold. An ease in a key shapes the
  // stretch leading to it: halfway, InQuad gives 0.25, so -4 becomes -1.
  const std::tuple<const char*, float, float> cases[] = {
      {"0.5", 7, 0.5f},          {"inQuad", 0.5f, 0.25f},        {"{0: 0, 2: 1}", 0.5f, 0.25f},
      {"{0: 0, 2: 1}", 9, 1},    {"{1: 3, 2: -1}", 0, 3},        {"[0, 1.2, 1]", 0.5f, 1.2f},
      {"[0, 1, 1, 0]", 0.5f, 1}, {"{0: 0, 2 InQuad: -4}", 1, -1}};
  for (const auto& [yaml, time, value] : cases) EXPECT_NEAR(Parse(yaml).Evaluate(time), value, 1e-5) << yaml;
  for (const char* bad : {"Wobbly", "[]", "{1: 0, 0: 1}", "{soon: 1}", "{0 Wobbly: 1}"}) {
    EXPECT_THROW(Parse(bad), DataError) << bad;
  }
}

}  // namespace
}  // namespace Pelorix
