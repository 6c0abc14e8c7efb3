#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/markup.h"

namespace Pelorix {

class Font;

// How a text is set into its rectangle.
struct TextFormat {
  float size = 40;
  // The text shrinks as far as this to fit.
  float minSize = 40;
  bool wrap = true;
  float lineSpacing = 1;
  // From the bottom left (0, 0) to the top right (1, 1).
  Vec2 alignment{0.5f};
  // Centres the ink vertically instead of the lines.
  bool midline = false;
};

struct PlacedGlyph {
  Font* font = nullptr;
  uint32_t id = 0;
  // The pen, on the baseline.
  Vec2 position{0};
  float size = 0;
  float advance = 0;
  std::optional<Color> color;
  int byteOffset = 0;
  bool blank = false;
};

struct PlacedText {
  std::vector<PlacedGlyph> glyphs;
  // After shrinking.
  float size = 0;
  int lineCount = 0;
  // The pen after the last character.
  Vec2 end{0};
  // False when it spills out of the rectangle even at its smallest.
  bool fits = true;
};

// A text shaped once, which can then be measured and broken into lines at any size.
class TextLayout {
 public:
  TextLayout() = default;
  TextLayout(std::string_view text, Font& font, bool tags, float letterSpacingEms);

  // The room it takes at full size when it may be `width` wide.
  Vec2 Measure(const TextFormat& format, float width) const;
  PlacedText Place(const TextFormat& format, const Rect& box) const;

 private:
  // Lengths are in ems of the text's own size.
  struct Glyph {
    Font* font = nullptr;
    uint32_t id = 0;
    char32_t character = 0;
    int byteOffset = 0;
    float advance = 0;
    Vec2 offset{0};
    TextStyle style;
  };
  struct Line {
    size_t first = 0, end = 0;
    float width = 0;
    float scale = 1;
  };
  struct Block {
    std::vector<Line> lines;
    Vec2 size{0};
    bool splitsWord = false;
  };

  Block Break(const TextFormat& format, float widthEms) const;
  size_t LineEnd(size_t first, float widthEms, bool& splitsWord) const;
  Line MeasureLine(size_t first, size_t end) const;
  bool Fits(const TextFormat& format, float size, const Vec2& room) const;
  float FittingSize(const TextFormat& format, const Vec2& room) const;

  std::vector<Glyph> _glyphs;
};

}  // namespace Pelorix
