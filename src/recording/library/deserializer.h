#pragma once

#include <string_view>

#include "recording/library/serializable.h"

namespace Pelorix::Pendrake {

// Reads a recording stream, which may come from anywhere: no length, count or depth in it is trusted.
class Deserializer final : public IDeserializer {
 public:
  // One full object from the start; what follows it is ignored. Throws when the data ends within its type
  // name.
  static Shared<ISerializable> DeserializeFromBytes(std::string_view bytes);
  static Shared<ISerializable> DeserializeFromFile(const std::string& path);

  std::string ReadString() override;
  int ReadInt32() override;
  float ReadFloat() override;
  bool ReadBool() override;
  uint8_t ReadByte() override;
  int ReadCount(size_t leastBytes) override;
  Shared<ISerializable> ReadObject() override;

 private:
  explicit Deserializer(std::string_view bytes) : _unread(bytes) {}
  std::string_view Take(uint64_t count);

  std::string_view _unread;
  int _depth = 0;
  int _failures = 0;
};

}  // namespace Pelorix::Pendrake
