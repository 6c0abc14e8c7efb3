#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Pelorix {

// What the tags around a character have made of it.
struct TextStyle {
  std::optional<Color> color;
  // Times the text's own size.
  float scale = 1;
  bool heavy = false;

  bool operator==(const TextStyle&) const = default;
};

// Decoded text with its tags taken out. The three lists run in step.
struct StyledText {
  std::u32string characters;
  std::vector<TextStyle> styles;
  // Where each character starts in the source.
  std::vector<int> byteOffsets;
};

// With `tags`, reads <b>, <color=#RRGGBB[AA]>, <size=N%> and <br>; anything else between angle brackets is
// ordinary text. Bytes that are not UTF-8 become the replacement character.
StyledText ParseMarkup(std::string_view text, bool tags);

// The text as a reader sees it.
std::string StripMarkup(std::string_view text);

}  // namespace Pelorix
