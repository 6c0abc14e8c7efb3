/*
 * Feeds fixed inputs to the number, text, date, rotation and input helpers and compares what comes
 * back. The tests share no fixture and need no scene. The expected values pin down the edge cases:
 * halves, leap days, missing arguments and a press that ends before a frame has seen it.
 */
#include "engine/platform/clock.h"
#include "engine/platform/input.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

TEST(Formats, NumbersReadAsThePlayerExpects) {
  EXPECT_EQ(FormatPattern("{0}|{1:F1}|{2:F0}|{3:00}|{4:0.0}|{9}|{{x}}", {25.0f, 0.15f, -2.5f, 7, -0.01f}),
            "25|0.2|-3|07|0.0|{9}|{x}");
  EXPECT_EQ(FirstCharacters("Åsa∞🐟!", 5), "Åsa∞🐟");
  EXPECT_EQ(LogExcerpt("a short reply"), "a short reply");
  // Å takes two bytes, so the total is 299 + 2 + 10 = 311; the excerpt stops before Å rather than
  // inside it.
  EXPECT_EQ(LogExcerpt(std::string(299, 'a') + "Å" + std::string(10, 'b')),
            std::string(299, 'a') + "... (311 bytes)");
  // Halves go to the even neighbour, 2 + 4 = 6; rounding them up would give 3 + 4 = 7.
  EXPECT_EQ(RoundToInt(2.5) + RoundToInt(3.5), 6);
  EXPECT_EQ(TruncateToInt(1e30), std::numeric_limits<int>::max());
}

TEST(DateTimes, ReadEveryFormAndConvertBetweenZones) {
  // Texts without a zone are read in this offset: 20:00 at -11 hours is 07:00 UTC on the next day.
  Clock::SetUtcOffset(TimeSpan::FromHours(-11));
  const std::vector<std::pair<std::string, std::string>> toUtc = {
      {"2030-05-01T09:30:00.5Z", "2030-05-01T09:30:00.5000000Z"},
      {"2030-05-01T09:30:00+14:00", "2030-04-30T19:30:00.0000000Z"},
      {"2030-12-31T20:00:00", "2031-01-01T07:00:00.0000000Z"},
      {"02/28/2028 13:00:00", "2028-02-29T00:00:00.0000000Z"},
  };
  for (const auto& [text, utc] : toUtc) EXPECT_EQ(DateTime::Parse(text).value().ToUtc().ToIso(), utc);
  for (const char* text : {"", "soon", "2030-02-30", "2030-05-01T25:00:00", "2030-05-01T09:30:00Zulu"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
  EXPECT_EQ(DateTime().ToLocal().ToIso(), "0001-01-01T00:00:00.0000000-11:00");
}

TEST(Rotations, EulerAnglesSurviveTheRoundTrip) {
  EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * kForward, kRight), 1e-6f);
  for (const Vec3& degrees : {Vec3(10, 200, 350), Vec3(300, 0, 45), Vec3(90, 30, 0), Vec3(0)}) {
    EXPECT_LT(glm::distance(ToEuler(FromEuler(degrees)), degrees), 0.05f);
  }
  EXPECT_EQ(ToEuler(Quat(0, 0, 0, 0)), Vec3(0));
}

TEST(Inputs, AQuickTapIsSpreadOverTwoFrames) {
  InputQueue::Press(0, {10, 10});
  InputQueue::Release(0);
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
    InputQueue::Deliver();
    EXPECT_EQ(Input::Touches().at(0).phase, phase);
  }
  InputQueue::Deliver();
  EXPECT_TRUE(Input::Touches().empty());
}

}  // namespace
}  // namespace Pelorix
