#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/ui/atlas.h"

namespace Pelorix {

// One glyph of a shaped run. Lengths are in ems.
struct ShapedGlyph {
  uint32_t id = 0;
  // Index of the character that it stands for.
  int character = 0;
  float advance = 0;
  Vec2 offset{0};
};

// A typeface. Its glyphs go into the atlas as distance fields, so one picture serves many sizes, any outline
// and shadow. A font whose file is missing logs that once and has no glyphs.
class Font {
 public:
  // How far the distance field reaches beyond a glyph's edge, which limits outlines.
  static constexpr float kSpreadEms = 0.25f;

  struct Picture {
    AtlasRegion region;
    // In ems from the pen.
    Rect bounds;
  };

  static Font& Heavy();
  static Font& Bold();
  // This font, or the fallback when only that has the character.
  Font& For(char32_t character);
  // Whether text of every look draws it, from its own font or the fallback; else it shows as an empty box.
  static bool CanDraw(char32_t character);

  ~Font();

  // Shapes `count` characters from `first` on; the rest is context.
  std::vector<ShapedGlyph> Shape(std::span<const char32_t> text, int first, int count);
  // Empty for a blank.
  Rect InkBounds(uint32_t glyph);
  // A headline gets a finer picture than running text.
  Picture PictureOf(uint32_t glyph, float pixelsPerEm);

 private:
  struct Face;

  explicit Font(std::string path);
  bool Has(char32_t character) const;
  AtlasPixels Paint(uint32_t glyph, int texelsPerEm, glm::ivec2 corner, glm::ivec2 size);

  std::unique_ptr<Face> _face;
  std::unordered_map<uint32_t, Rect> _inkBounds;
};

}  // namespace Pelorix
