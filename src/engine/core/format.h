#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text as the player sees it. The decimal separator is always a point. For fixed patterns use fmt::format.
namespace Pelorix {

// The shortest text that reads back as the same number: "12.5", "10".
std::string ToText(float value);
std::string ToText(double value);
inline std::string ToText(int value) { return std::to_string(value); }
inline std::string ToText(int64_t value) { return std::to_string(value); }

// Exactly `decimals` digits after the point; halves go away from zero.
std::string ToFixed(double value, int decimals);
std::string ToFixed(float value, int decimals);

// One value for FormatPattern.
struct PatternArgument {
  PatternArgument(std::string value) : text(std::move(value)) {}
  PatternArgument(const char* value) : text(value) {}
  PatternArgument(int value) : text(ToText(value)), number(value) {}
  PatternArgument(float value);
  PatternArgument(double value) : text(ToText(value)), number(value) {}

  std::string text;
  std::optional<double> number;
};

// Fills a pattern that comes from content: "{0}", "{1:F2}", "{0:0.0}", "{0:00}"; "{{" and "}}" are braces.
// A placeholder without a value is left as it stands.
std::string FormatPattern(std::string_view pattern, std::initializer_list<PatternArgument> arguments);

// The whole text must be the number.
std::optional<int64_t> ParseInteger(std::string_view text);
std::optional<double> ParseReal(std::string_view text);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
// These two change the ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

// Malformed UTF-8 decodes to U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text);
std::string EncodeUtf8(std::u32string_view characters);
int CharacterCount(std::string_view text);
std::string FirstCharacters(std::string_view text, int count);
// A text from outside as a log line takes it: whole when short, else its first few hundred bytes and its
// length.
std::string LogExcerpt(std::string_view text);

}  // namespace Pelorix
