#pragma once

#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "engine/core/shared.h"

// Records gameplay into a versioned little-endian byte stream, and plays it back. It needs the engine alone.
namespace Pelorix::Pendrake {

class ISerializable;

class PendrakeSerializationException : public EngineError {
 public:
  using EngineError::EngineError;
};

class PendrakeDeserializationException : public EngineError {
 public:
  using EngineError::EngineError;
};

class ISerializer {
 public:
  virtual ~ISerializer() = default;
  virtual void Write(const std::string& str) = 0;
  virtual void Write(int i) = 0;
  virtual void Write(float f) = 0;
  virtual void Write(bool b) = 0;
  virtual void Write(uint8_t b) = 0;
  // A full object: its type name and version, then its body.
  virtual void Write(const ISerializable& obj) = 0;
};

// Reading past the end of the data throws EngineError.
class IDeserializer {
 public:
  virtual ~IDeserializer() = default;
  virtual std::string ReadString() = 0;
  virtual int ReadInt32() = 0;
  virtual float ReadFloat() = 0;
  virtual bool ReadBool() = 0;
  virtual uint8_t ReadByte() = 0;
  // A count of elements that take at least `leastBytes` each, held to what the rest of the data can hold, so
  // that a false count costs no more time than the data that is there; 0 for one below zero. The elements
  // that are there are still read, and the list ends where the data does.
  virtual int ReadCount(size_t leastBytes) = 0;
  // Once the type name is read, a failure is logged and gives the object as far as it was read, or nothing.
  virtual Shared<ISerializable> ReadObject() = 0;
};

// To be read back as a full object, a class also needs a SerializableType.
class ISerializable {
 public:
  virtual ~ISerializable() = default;
  virtual int SerializationVersion() const { return 1; }
  virtual void Serialize(ISerializer& serializer) const = 0;
  virtual void Deserialize(IDeserializer& deserializer, int version) = 0;
};

// Gives a class the name that it has in a stream. Define one beside the class:
//   const SerializableType kType = SerializableType::Of<Recording>("Pendrake.Recording");
class SerializableType {
 public:
  template <class T>
  static SerializableType Of(const char* name) {
    return {name, typeid(T), []() -> Shared<ISerializable> { return MakeShared<T>(); }};
  }

  // These throw for a class or a name that has none.
  static const std::string& NameOf(const ISerializable& obj);
  static Shared<ISerializable> Create(const std::string& qualifiedName);
  // The fewest bytes that a full object of a known class takes: its name and its version.
  static size_t LeastBytes();

 private:
  SerializableType(const char* name, const std::type_info& type, Shared<ISerializable> (*create)());
};

}  // namespace Pelorix::Pendrake
