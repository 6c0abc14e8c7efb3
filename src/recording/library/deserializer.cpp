#include "recording/library/deserializer.h"

#include <algorithm>
#include <bit>

#include "engine/platform/files.h"

namespace Pelorix::Pendrake {
namespace {

constexpr int kDeepestNesting = 256;
// Each failed object costs an exception, and one whose class is unknown may take a single byte. A stream with
// this many holds nothing more worth reading, so the rest of it is taken as cut off.
constexpr int kMostFailures = 100;
constexpr int kLongestLengthPrefixBytes = 5;

[[noreturn]] void FailAtEndOfData() { throw EngineError("unexpected end of data"); }

}  // namespace

Shared<ISerializable> Deserializer::DeserializeFromBytes(std::string_view bytes) {
  return Deserializer(bytes).ReadObject();
}

Shared<ISerializable> Deserializer::DeserializeFromFile(const std::string& path) {
  return DeserializeFromBytes(Files::Read(path));
}

std::string_view Deserializer::Take(uint64_t count) {
  if (count > _unread.size()) FailAtEndOfData();
  const std::string_view taken = _unread.substr(0, count);
  _unread.remove_prefix(count);
  return taken;
}

std::string Deserializer::ReadString() {
  uint64_t length = 0;
  for (int group = 0; group < kLongestLengthPrefixBytes; ++group) {
    const uint8_t byte = ReadByte();
    length |= static_cast<uint64_t>(byte & 0x7F) << 7 * group;
    if (byte < 0x80) return std::string(Take(length));
  }
  FailAtEndOfData();
}

int Deserializer::ReadInt32() {
  uint32_t bits = 0;
  for (int shift = 0; shift < 32; shift += 8) bits |= uint32_t{ReadByte()} << shift;
  return static_cast<int>(bits);
}

float Deserializer::ReadFloat() { return std::bit_cast<float>(ReadInt32()); }
bool Deserializer::ReadBool() { return ReadByte() != 0; }
uint8_t Deserializer::ReadByte() { return static_cast<uint8_t>(Take(1).front()); }

int Deserializer::ReadCount(size_t leastBytes) {
  const int count = ReadInt32();
  // One more than the rest can hold is still tried, so that its read meets the end of the data.
  const uint64_t most = _unread.size() / std::max<size_t>(leastBytes, 1) + 1;
  return static_cast<int>(std::min<uint64_t>(std::max(count, 0), most));
}

Shared<ISerializable> Deserializer::ReadObject() {
  const std::string typeName = ReadString();
  Shared<ISerializable> instance;
  ++_depth;
  try {
    instance = SerializableType::Create(typeName);
    const int version = ReadInt32();
    if (_depth > kDeepestNesting) throw PendrakeDeserializationException("nested too deeply");
    instance->Deserialize(*this, version);
  } catch (const EngineError& error) {
    Log::Warning("Failed deserialization {}", error.what());
    if (++_failures >= kMostFailures) _unread = {};
  }
  --_depth;
  return instance;
}

}  // namespace Pelorix::Pendrake
