/*
 * Checks that markup is stripped and parsed into one style per character, and that laid-out text
 * wraps, shrinks and finds glyphs as its callers rely on.
 */
#include "engine/ui/text_layout.h"

#include "engine/ui/font.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

PlacedText Place(std::string_view text, Vec2 room, TextFormat format = {}) {
  return TextLayout(text, Font::Heavy(), true, 0).Place(format, {Vec2(0), room});
}

TEST(Markup, TakesOutOnlyItsOwnTags) {
  const std::pair<const char*, const char*> cases[] = {
      {"<b>Big</b> <color=#9ECFFD>fish</color>", "Big fish"},
      {"a<br>b <size=50%>∞</size>", "a\nb ∞"},
      {"1 < 2 > 0 <fish> <color=#12> <", "1 < 2 > 0 <fish> <color=#12> <"},
      {"</color></size>odd", "odd"}};
  for (const auto& [source, plain] : cases) EXPECT_EQ(StripMarkup(source), plain);

  const StyledText nested = ParseMarkup("<color=#FF0000>a<color=#00FF00>b</color>c</color>d", true);
  EXPECT_EQ(nested.styles.at(1).color, Color::Hex(0x00FF00));
  // Closing the inner colour brings back the outer one rather than clearing it; d, outside both,
  // has none.
  EXPECT_EQ(nested.styles.at(2).color, Color::Hex(0xFF0000));
  EXPECT_FALSE(nested.styles.at(3).color);
  EXPECT_EQ(ParseMarkup("<b>", false).characters, U"<b>");
  // The three-byte sequence breaks off after two bytes, and each of them becomes a replacement
  // character of its own.
  EXPECT_EQ(ParseMarkup("a\xE2\x88", true).characters, U"a\uFFFD\uFFFD");
}

TEST(TextLayout, WrapsBetweenWordsAndShrinksRatherThanSplitOne) {
  EXPECT_EQ(Place("fish and chips", {1000, 50}).lineCount, 1);
  EXPECT_EQ(Place("fish and chips", {200, 200}).lineCount, 2);
  EXPECT_EQ(Place("a\n\nb", {200, 200}).lineCount, 3);

  const PlacedText shrunk = Place("Hammerhead", {180, 200}, {.minSize = 10});
  EXPECT_TRUE(shrunk.fits);
  EXPECT_EQ(shrunk.lineCount, 1);
  // The word ends close to the room's edge, so it shrank no further than needed.
  EXPECT_NEAR(shrunk.end.x, 180, 2);
  EXPECT_FALSE(Place("Hammerhead", {60, 200}, {.minSize = 30}).fits);
}

TEST(TextLayout, FitsTheRoomThatItAskedFor) {
  const TextLayout layout("The one that got away", Font::Bold(), true, 0);
  const TextFormat format{.size = 37, .minSize = 10};
  for (float width : {kInfinity, 200.0f}) {
    // The minimum of 10 allows shrinking, so a measurement even slightly too small would show as a
    // size below 37.
    EXPECT_EQ(layout.Place(format, {Vec2(0), layout.Measure(format, width)}).size, 37);
  }
}

TEST(TextLayout, FallsBackForSignsThatTheFontLacks) {
  // Glyph 0 is the font's sign for a missing character.
  for (const PlacedGlyph& glyph : Place("Å∞⚓", {500, 50}).glyphs) EXPECT_NE(glyph.id, 0u);
}

}  // namespace
}  // namespace Pelorix
