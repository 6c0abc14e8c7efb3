#include "framework/common/color_nullable_converter.h"

#include <charconv>

#include "engine/reflect/value.h"

namespace Pelorix {

ColorNullableConverter ColorNullableConverter::FromValue(const Value& value) {
  constexpr size_t kDigits = 6;
  const std::string& text = value.AsText();
  const char* end = text.data() + text.size();
  uint32_t rgb = 0;
  if (text.size() != kDigits || std::from_chars(text.data(), end, rgb, 16).ptr != end) {
    value.Fail("a colour must be six hexadecimal digits");
  }
  return {Color::Hex(rgb)};
}

Value ColorNullableConverter::ToValue() const {
  const Color written = color.value_or(kBlack);
  auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
  return fmt::format("{:02X}{:02X}{:02X}", byte(written.r), byte(written.g), byte(written.b));
}

}  // namespace Pelorix
