/*
 * Formats and parses numbers, fills patterns, and cuts, joins and recodes text. Patterns get their
 * rounding from ToFixed, and a float is first turned into the number its shortest text shows, so
 * that rounding agrees with what ToText prints. A failed parse gives an empty optional, while
 * malformed UTF-8 gives replacement characters and decoding goes on.
 */
#include "engine/core/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Pelorix {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr int kMostDecimals = 15;

// The number that the float's shortest text says: 0.15f is 0.15, not 0.1500000059.
double AsWritten(float value) { return ParseReal(ToText(value)).value_or(value); }

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
  // from_chars does not accept a leading plus sign.
  if (text.starts_with('+')) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Stopping early counts as failure too, so "12px" gives nothing, and so do an empty text and a
  // number out of range.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// "F2", or a picture such as "0.0" or "00".
std::string FormatNumber(double number, std::string_view style) {
  if (style.starts_with('F'))
    return ToFixed(number, static_cast<int>(ParseInteger(style.substr(1)).value_or(2)));
  // Only the lengths on either side of the point count. "00" asks for two whole digits and no
  // decimals: 7 becomes "07", and -7 becomes "-07" because the zeros go in after the sign.
  const size_t wholeDigits = std::min(style.find('.'), style.size());
  std::string text =
      ToFixed(number, static_cast<int>(style.size() - std::min(wholeDigits + 1, style.size())));
  const size_t sign = text.starts_with('-') ? 1 : 0;
  const size_t present = std::min(text.find('.'), text.size()) - sign;
  if (present < wholeDigits) text.insert(sign, wholeDigits - present, '0');
  return text;
}

std::optional<std::string> FillPlaceholder(std::string_view placeholder,
                                           std::initializer_list<PatternArgument> arguments) {
  const size_t colon = placeholder.find(':');
  const int64_t index = ParseInteger(placeholder.substr(0, colon)).value_or(-1);
  if (index < 0 || index >= std::ssize(arguments)) return std::nullopt;
  const PatternArgument& argument = arguments.begin()[index];
  // A style has no effect on an argument that is text.
  if (colon == std::string_view::npos || !argument.number) return argument.text;
  return FormatNumber(*argument.number, placeholder.substr(colon + 1));
}

std::string ShiftLetters(std::string_view text, char from, char to) {
  std::string result(text);
  for (char& c : result) {
    // The bytes of a multi-byte UTF-8 character lie outside both letter ranges, so they pass
    // unchanged.
    if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
  }
  return result;
}

}  // namespace

std::string ToText(float value) { return fmt::format("{}", value); }
std::string ToText(double value) { return fmt::format("{}", value); }

std::string ToFixed(double value, int decimals) {
  decimals = std::clamp(decimals, 0, kMostDecimals);
  const double unit = std::pow(10.0, decimals);
  // Fifteen digits hide the binary error that would put 1.005 below its half.
  const double scaled = ParseReal(fmt::format("{:.15g}", value * unit)).value_or(value * unit);
  // 1.005 to two decimals scales to 100.5, rounds to 101 and prints "1.01". Adding 0.0 turns a
  // negative zero into a plain one, so -0.001 prints "0.00" and not "-0.00".
  return fmt::format("{:.{}f}", std::round(scaled) / unit + 0.0, decimals);
}

// Taken as written, 0.35f gives "0.4" to one decimal; its binary value, just under 0.35, would
// give "0.3".
std::string ToFixed(float value, int decimals) { return ToFixed(AsWritten(value), decimals); }

PatternArgument::PatternArgument(float value) : text(ToText(value)), number(AsWritten(value)) {}

std::string FormatPattern(std::string_view pattern, std::initializer_list<PatternArgument> arguments) {
  std::string result;
  while (!pattern.empty()) {
    const size_t close = pattern.starts_with('{') ? pattern.find('}') : std::string_view::npos;
    // In "{{0}}" the text up to the first closing brace is "{0", which is no index, so the doubled
    // braces shrink to one each and the result is "{0}". Filled text goes straight to the result
    // and is not scanned for placeholders again.
    const auto filled = close == std::string_view::npos
                            ? std::nullopt
                            : FillPlaceholder(pattern.substr(1, close - 1), arguments);
    if (filled) {
      result += *filled;
      pattern.remove_prefix(close + 1);
    } else {
      result += pattern.front();
      pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
    }
  }
  return result;
}

std::optional<int64_t> ParseInteger(std::string_view text) { return ParseWhole<int64_t>(text); }
std::optional<double> ParseReal(std::string_view text) { return ParseWhole<double>(text); }

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty search text would match at the front forever, so it leaves the text as it is.
  for (size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // Empty pieces are kept: "a,,b" gives three, and an empty text gives one empty piece.
  for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  return fmt::format("{}", fmt::join(pieces, separator));
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpaces = " \t\r\n";
  text.remove_prefix(std::min(text.find_first_not_of(kSpaces), text.size()));
  // The result is a view into the caller's text. If nothing but spaces was there, find_last_not_of
  // gives npos, and adding 1 wraps it to 0.
  return text.substr(0, text.find_last_not_of(kSpaces) + 1);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xC2 || lead > 0xF4) return kReplacementCharacter;
  const int following = lead >= 0xF0 ? 3 : (lead >= 0xE0 ? 2 : 1);
  // The mask keeps the lead byte's payload: five bits with one following byte, four with two,
  // three with three. C3 A9 gives 3, then 3 << 6 | 0x29 = U+00E9.
  char32_t character = lead & (0x3F >> following);
  for (int i = 0; i < following; ++i) {
    // The byte that does not fit stays in the text and starts the next character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  // A lead byte of F4 can still go past the end of Unicode: F4 90 80 80 makes 0x110000.
  return character <= 0x10FFFF ? character : kReplacementCharacter;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t c : characters) {
    const int following = c < 0x80 ? 0 : (c < 0x800 ? 1 : (c < 0x10000 ? 2 : 3));
    // The low byte of the shifted constant is the lead marker: C0, E0 or F0 for one, two or three
    // following bytes. U+20AC comes out as E2 82 AC.
    text += static_cast<char>(following == 0 ? c : (0xFF80 >> following) | c >> 6 * following);
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (c >> 6 * i & 0x3F));
  }
  return text;
}

int CharacterCount(std::string_view text) { return static_cast<int>(DecodeUtf8(text).size()); }

// Counts code points, not bytes. A negative count gives an empty text, and malformed bytes within
// the part kept come back as U+FFFD.
std::string FirstCharacters(std::string_view text, int count) {
  return EncodeUtf8(DecodeUtf8(text).substr(0, std::max(count, 0)));
}

std::string LogExcerpt(std::string_view text) {
  constexpr size_t kLongest = 300;
  if (text.size() <= kLongest) return std::string(text);
  // The text is longer than this here, so text[end] exists. A two-byte character starting at 299
  // moves the cut back to 299.
  size_t end = kLongest;
  // Not in the middle of a character.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return fmt::format("{}... ({} bytes)", text.substr(0, end), text.size());
}

}  // namespace Pelorix
