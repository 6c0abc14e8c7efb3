#pragma once

#include "recording/library/serializable.h"

namespace Pelorix::Pendrake {

// Writes a recording stream. Bytes are held in a std::string.
class Serializer final : public ISerializer {
 public:
  static std::string SerializeToBytes(const ISerializable& obj);
  static void SerializeToFile(const ISerializable& obj, const std::string& path);

  void Write(const std::string& str) override;
  void Write(int i) override;
  void Write(float f) override;
  void Write(bool b) override;
  void Write(uint8_t b) override;
  void Write(const ISerializable& obj) override;

 private:
  std::string _bytes;
};

}  // namespace Pelorix::Pendrake
