/*
 * Both directions shift their input into a small accumulator and take output from its top,
 * bitCount telling how many low bits are still unused.
 */
#include "framework/savegame/encoding.h"

#include <cstdint>

namespace Pelorix::Encoding {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string Base64Encode(std::string_view input) {
  std::string output;
  uint32_t bits = 0;
  int bitCount = 0;
  for (const unsigned char byte : input) {
    bits = (bits << 8 | byte) & 0xFFFF;
    for (bitCount += 8; bitCount >= 6; bitCount -= 6) output += kAlphabet.at(bits >> (bitCount - 6) & 0x3F);
  }
  // The byte 77 gives T and leaves the bits 01; shifted to 010000 they give Q, and padding makes
  // TQ==.
  if (bitCount > 0) output += kAlphabet.at(bits << (6 - bitCount) & 0x3F);
  while (output.size() % 4 != 0) output += '=';
  return output;
}

std::optional<std::string> TryDecodeBase64(std::string_view input) {
  std::string digits(input);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  if (digits.empty() || digits.size() % 4 != 0) return std::nullopt;
  // A third = stays in the digits and fails the alphabet lookup below.
  for (int padding = 0; padding < 2 && digits.ends_with('='); ++padding) digits.pop_back();

  std::string output;
  uint32_t bits = 0;
  int bitCount = 0;
  for (const char digit : digits) {
    const size_t value = kAlphabet.find(digit);
    if (value == std::string_view::npos) return std::nullopt;
    bits = (bits << 6 | value) & 0xFFFF;
    // The cast drops higher bits that were already written. TQ gives 1232 in 12 bits, and 1232 >>
    // 4 is 77; the four bits left are discarded.
    for (bitCount += 6; bitCount >= 8; bitCount -= 8) output += static_cast<char>(bits >> (bitCount - 8));
  }
  return output;
}

}  // namespace Pelorix::Encoding
