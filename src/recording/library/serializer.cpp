/*
 * Turns an object into bytes in memory, and optionally into a file. Every overload ends in the
 * single-byte Write or appends text directly, so the byte layout is decided here alone. Objects
 * write themselves through the same serializer, which lets them nest.
 */
#include "recording/library/serializer.h"

#include <bit>

#include "engine/platform/files.h"

namespace Pelorix::Pendrake {

std::string Serializer::SerializeToBytes(const ISerializable& obj) {
  Serializer serializer;
  serializer.Write(obj);
  return std::move(serializer._bytes);
}

void Serializer::SerializeToFile(const ISerializable& obj, const std::string& path) {
  Files::Write(path, SerializeToBytes(obj));
}

// Pass a std::string: a bare character pointer would pick the bool overload.
void Serializer::Write(const std::string& str) {
  // The length goes seven bits at a time, low bits first; the top bit says that more follow.
  size_t length = str.size();
  // A length of 300 gives 0xAC, then 0x02; the cast drops the bits above the low eight.
  for (; length >= 0x80; length >>= 7) Write(static_cast<uint8_t>(length | 0x80));
  Write(static_cast<uint8_t>(length));
  _bytes += str;
}

void Serializer::Write(int i) {
  // Lowest byte first: 258 becomes 02 01 00 00.
  for (int shift = 0; shift < 32; shift += 8) Write(static_cast<uint8_t>(i >> shift));
}

void Serializer::Write(float f) { Write(std::bit_cast<int>(f)); }
// The cast selects the byte overload; without it this would call itself forever.
void Serializer::Write(bool b) { Write(static_cast<uint8_t>(b)); }
void Serializer::Write(uint8_t b) { _bytes += static_cast<char>(b); }

void Serializer::Write(const ISerializable& obj) {
  Write(SerializableType::NameOf(obj));
  Write(obj.SerializationVersion());
  obj.Serialize(*this);
}

}  // namespace Pelorix::Pendrake
