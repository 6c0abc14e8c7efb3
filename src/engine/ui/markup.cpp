/*
 * Turns UTF-8 text with simple tags into characters, styles and source offsets that run in step.
 * ParseMarkup tries a tag at each position; OpenTags takes it in, or the text is decoded as
 * ordinary characters. StripMarkup parses again and uses the offsets to copy the source bytes.
 */
#include "engine/ui/markup.h"

#include <bit>
#include <charconv>

namespace Pelorix {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr size_t kLongestTag = 20;
constexpr uint32_t kLargestSizePercent = 1000;

struct Decoded {
  char32_t character;
  size_t length;
};

Decoded Decode(std::string_view text) {
  auto lead = uint8_t(text.front());
  // The leading one bits give the length: none for ASCII, two to four for longer characters. A
  // single one marks a later byte that has lost its start.
  size_t length = std::countl_one(lead);
  if (length == 0) return {lead, 1};
  // Bad input uses up one byte, so decoding picks up again at the next.
  if (length == 1 || length > 4 || length > text.size()) return {kReplacement, 1};
  // Keeps the payload bits of the first byte. C3 A9 gives 3, then 3 << 6 | 0x29, which is 0xE9.
  char32_t character = lead & (0x7F >> length);
  for (char next : text.substr(1, length - 1)) {
    if ((next & 0xC0) != 0x80) return {kReplacement, 1};
    character = character << 6 | (next & 0x3F);
  }
  return {character, length};
}

std::optional<uint32_t> ParseNumber(std::string_view digits, int base) {
  uint32_t value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  // All of the digits must be read, so "12x", an empty string and an overflow are refused.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

std::optional<Color> ParseColorTag(std::string_view tag) {
  constexpr std::string_view kStart = "color=#";
  if (!tag.starts_with(kStart)) return std::nullopt;
  tag.remove_prefix(kStart.size());
  std::optional<uint32_t> value = ParseNumber(tag, 16);
  if (value && tag.size() == 6) return Color::Hex(*value);
  // The last two digits are the alpha: FF000080 is the colour FF0000 at 128/255.
  if (value && tag.size() == 8) return Color::Hex(*value >> 8, float(*value & 0xFF) / 255);
  return std::nullopt;
}

std::optional<float> ParseSizeTag(std::string_view tag) {
  constexpr std::string_view kStart = "size=";
  if (!tag.starts_with(kStart) || !tag.ends_with('%')) return std::nullopt;
  std::optional<uint32_t> percent =
      ParseNumber(tag.substr(kStart.size(), tag.size() - kStart.size() - 1), 10);
  if (!percent || *percent > kLargestSizePercent) return std::nullopt;
  return float(*percent) / 100;
}

// The tags that are open at a point of the text.
class OpenTags {
 public:
  // False when the tag is not one of ours.
  bool Apply(std::string_view tag) {
    if (auto color = ParseColorTag(tag)) {
      _colors.push_back(*color);
    } else if (auto scale = ParseSizeTag(tag)) {
      _scales.push_back(*scale);
    } else if (tag == "/color") {
      // A closing tag with nothing open is still swallowed, not shown.
      if (!_colors.empty()) _colors.pop_back();
    } else if (tag == "/size") {
      if (!_scales.empty()) _scales.pop_back();
    } else if (tag == "b" || tag == "/b") {
      // A flag and not a stack, so one </b> ends any number of <b>.
      _heavy = tag == "b";
    } else {
      return false;
    }
    return true;
  }

  TextStyle Style() const {
    return {_colors.empty() ? std::nullopt : std::optional(_colors.back()),
            _scales.empty() ? 1 : _scales.back(), _heavy};
  }

 private:
  std::vector<Color> _colors;
  std::vector<float> _scales;
  bool _heavy = false;
};

// What stands between the angle brackets that start the text; empty when none do.
std::string_view LeadingTag(std::string_view text) {
  // The limit of 20 includes both brackets. `text` must not be empty.
  size_t end = text.front() == '<' ? text.substr(0, kLongestTag).find('>') : std::string_view::npos;
  return end == std::string_view::npos ? std::string_view() : text.substr(1, end - 1);
}

}  // namespace

StyledText ParseMarkup(std::string_view text, bool tags) {
  StyledText result;
  OpenTags open;
  for (size_t at = 0; at < text.size();) {
    std::string_view tag = tags ? LeadingTag(text.substr(at)) : std::string_view();
    if (!tag.empty() && open.Apply(tag)) {
      at += tag.size() + 2;
      continue;
    }
    // Apply refuses "br", so it arrives here and becomes one character as long as its tag. Of an
    // unknown tag just the '<' is taken, and the rest follows as text.
    Decoded next = tag == "br" ? Decoded{U'\n', tag.size() + 2} : Decode(text.substr(at));
    result.characters.push_back(next.character);
    result.styles.push_back(open.Style());
    result.byteOffsets.push_back(int(at));
    at += next.length;
  }
  return result;
}

std::string StripMarkup(std::string_view text) {
  StyledText styled = ParseMarkup(text, true);
  std::string plain;
  for (size_t i = 0; i < styled.characters.size(); ++i) {
    std::string_view rest = text.substr(styled.byteOffsets[i]);
    // A line break may stand for a <br>, whose source bytes must not be copied.
    plain += styled.characters[i] == U'\n' ? "\n" : rest.substr(0, Decode(rest).length);
  }
  return plain;
}

}  // namespace Pelorix
