/*
 * Shapes a text once, in ems, and then breaks and places it at whatever size is asked for. The
 * constructor parses the tags and shapes each run of one font. Measure and Place both break lines
 * through Break, with the width divided by the font size; Place first searches for a size that
 * fits. Multiplying by that size gives UI units, so shrinking needs no new shaping.
 */
#include "engine/ui/text_layout.h"

#include "engine/ui/font.h"

namespace Pelorix {
namespace {

// The fonts' own line metrics leave room for other scripts. Ours put capitals in the middle of the line.
constexpr float kLineEms = 1.2f;
// Capitals 0.73 em tall have 0.965 - 0.73 = 0.235 em above them and 1.2 - 0.965 = 0.235 em below.
constexpr float kAscentEms = 0.965f;
// The blank above and below the letters may hang out of the rectangle.
constexpr float kLeadingEms = 0.2f;
// Keeps a text that was given exactly its preferred width from wrapping on a rounding error.
constexpr float kSlackEms = 0.002f;
// Between 20 and 40, seven halvings leave an error of at most 20 / 128, about 0.16.
constexpr int kShrinkSteps = 7;

// A no-break space is above U+0020, so it is not blank and no line breaks after it.
bool IsBlank(char32_t character) { return character <= U' '; }

bool BreaksAfter(char32_t character) {
  constexpr char32_t kFirstIdeographic = 0x3000, kLastIdeographic = 0x9FFF;
  return IsBlank(character) || (character >= kFirstIdeographic && character <= kLastIdeographic);
}

void CentreInk(PlacedText& text, float middle) {
  float low = kInfinity, high = -kInfinity;
  for (const PlacedGlyph& glyph : text.glyphs) {
    if (glyph.blank) continue;
    Rect ink = glyph.font->InkBounds(glyph.id);
    low = std::min(low, glyph.position.y + ink.min.y * glyph.size);
    high = std::max(high, glyph.position.y + ink.max.y * glyph.size);
  }
  // With no ink at all, low is still infinite and there is nothing to centre.
  if (low > high) return;
  float shift = middle - (low + high) / 2;
  for (PlacedGlyph& glyph : text.glyphs) glyph.position.y += shift;
  text.end.y += shift;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, Font& font, bool tags, float letterSpacingEms) {
  StyledText styled = ParseMarkup(text, tags);
  auto fontAt = [&](int i) {
    return &(styled.styles[i].heavy ? Font::Heavy() : font).For(styled.characters[i]);
  };
  int count = int(styled.characters.size());
  // Only a change of font ends a run. Colour and scale are taken for each glyph from the character
  // it came from.
  for (int first = 0, end = 0; first < count; first = end) {
    Font* runFont = fontAt(first);
    while (end < count && fontAt(end) == runFont) ++end;
    for (const ShapedGlyph& shaped : runFont->Shape(styled.characters, first, end - first)) {
      char32_t character = styled.characters.at(shaped.character);
      const TextStyle& style = styled.styles[shaped.character];
      _glyphs.push_back({runFont, shaped.id, character, styled.byteOffsets[shaped.character],
                         character < U' ' ? 0 : (shaped.advance + letterSpacingEms) * style.scale,
                         shaped.offset * style.scale, style});
    }
  }
}

Vec2 TextLayout::Measure(const TextFormat& format, float width) const {
  // Break gives even an empty text one line, so without this it would ask for a line's height.
  if (_glyphs.empty() || format.size <= 0) return Vec2(0);
  return Break(format, width / format.size).size * format.size;
}

PlacedText TextLayout::Place(const TextFormat& format, const Rect& box) const {
  PlacedText text;
  if (format.size <= 0) return text;
  text.size = FittingSize(format, box.Size());
  // Tested again, because FittingSize may return the minimum although the text does not fit at it.
  text.fits = Fits(format, text.size, box.Size());
  Block block = Break(format, box.Size().x / text.size);
  text.lineCount = int(block.lines.size());
  text.glyphs.reserve(_glyphs.size());

  // Y grows upward. In a box 100 high, a block of 48 at alignment 0.5 starts 26 below the top. A
  // block that is too tall hangs out evenly at both ends.
  float top = box.max.y - (box.Size().y - block.size.y * text.size) * (1 - format.alignment.y);
  for (const Line& line : block.lines) {
    Vec2 pen(box.min.x + (box.Size().x - line.width * text.size) * format.alignment.x,
             top - kAscentEms * line.scale * text.size);
    for (size_t i = line.first; i < line.end; ++i) {
      const Glyph& glyph = _glyphs[i];
      text.glyphs.push_back({glyph.font, glyph.id, pen + glyph.offset * text.size,
                             text.size * glyph.style.scale, glyph.advance * text.size, glyph.style.color,
                             glyph.byteOffset, IsBlank(glyph.character)});
      pen.x += glyph.advance * text.size;
    }
    // Unlike the line's width, this includes trailing blanks.
    text.end = pen;
    top -= kLineEms * format.lineSpacing * line.scale * text.size;
  }
  if (format.midline) CentreInk(text, box.Center().y);
  return text;
}

TextLayout::Block TextLayout::Break(const TextFormat& format, float widthEms) const {
  Block block;
  size_t first = 0;
  while (first < _glyphs.size()) {
    // LineEnd returns more than first in every case, which is what ends this loop. It only ever
    // sets splitsWord, so one split word marks the whole block.
    size_t end = LineEnd(first, format.wrap ? widthEms + kSlackEms : kInfinity, block.splitsWord);
    block.lines.push_back(MeasureLine(first, end));
    first = end;
  }
  // An empty text, or one that ends in a newline, has a last line without glyphs.
  if (_glyphs.empty() || _glyphs.back().character == U'\n') block.lines.push_back({first, first});
  for (const Line& line : block.lines) {
    block.size.x = std::max(block.size.x, line.width);
    // Spacing does not stretch the last line: two lines at 1.5 take 1.8 + 1.2 = 3 ems.
    block.size.y += kLineEms * line.scale * (&line == &block.lines.back() ? 1 : format.lineSpacing);
  }
  return block;
}

size_t TextLayout::LineEnd(size_t first, float widthEms, bool& splitsWord) const {
  float width = 0;
  size_t lastBreak = first;
  for (size_t i = first; i < _glyphs.size(); ++i) {
    char32_t character = _glyphs[i].character;
    if (character == U'\n') return i + 1;
    width += _glyphs[i].advance;
    // Blanks may hang over the edge, and the first glyph is taken however wide it is. With glyphs
    // of 0.5 em and 2 ems of room, "ab cd" overflows at the d and breaks before the c.
    if (width > widthEms && i > first && !IsBlank(character)) {
      if (lastBreak > first) return lastBreak;
      splitsWord = true;
      return i;
    }
    if (BreaksAfter(character)) lastBreak = i + 1;
  }
  return _glyphs.size();
}

TextLayout::Line TextLayout::MeasureLine(size_t first, size_t end) const {
  Line line{first, end, 0, 0};
  float pen = 0;
  for (size_t i = first; i < end; ++i) {
    pen += _glyphs[i].advance;
    if (!IsBlank(_glyphs[i].character)) line.width = pen;
    // Blanks and newlines count here, so a line that holds only a newline still has a height.
    line.scale = std::max(line.scale, _glyphs[i].style.scale);
  }
  return line;
}

bool TextLayout::Fits(const TextFormat& format, float size, const Vec2& room) const {
  Block block = Break(format, room.x / size);
  // A split word counts as not fitting, so the text shrinks before a word is cut. With the leading
  // taken off, one line needs 1 em: size 40 fits a height of 40.
  return !block.splitsWord && block.size.x <= room.x / size + kSlackEms &&
         block.size.y - kLeadingEms <= room.y / size + kSlackEms;
}

float TextLayout::FittingSize(const TextFormat& format, const Vec2& room) const {
  if (format.minSize >= format.size || Fits(format, format.size, room)) return format.size;
  // The upper bound is known not to fit, while the lower one is assumed and not tested. From 20
  // and 40 it tries 30, then 35 or 25. Returning the lower bound gives a size that passed, or else
  // the minimum.
  float fitting = std::max(format.minSize, 1.0f), tooLarge = format.size;
  for (int step = 0; step < kShrinkSteps; ++step) {
    float middle = (fitting + tooLarge) / 2;
    (Fits(format, middle, room) ? fitting : tooLarge) = middle;
  }
  return fitting;
}

}  // namespace Pelorix
