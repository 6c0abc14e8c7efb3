#pragma once

#include <vector>

#include "engine/core/ordered_map.h"
#include "recording/library/serializable.h"

// The shapes that the records' bodies share. A count is held to what the rest of the data can hold, and
// nothing is reserved from it, so a false one only runs into the end of the data and leaves the elements
// that were read whole. Each body type gives the fewest bytes that it takes as `kLeastBytes`.
namespace Pelorix::Pendrake {

inline void RequireVersionOne(int version, const std::string& message) {
  if (version != 1) throw PendrakeDeserializationException(message);
}

// A count, one version for all unless there are none, and the bodies without headers.
template <class T>
void WriteBodies(ISerializer& serializer, const std::vector<T>& elements) {
  serializer.Write(Count(elements));
  if (!elements.empty()) serializer.Write(elements.front().SerializationVersion());
  for (const T& element : elements) element.Serialize(serializer);
}

template <class T>
void ReadBodies(IDeserializer& deserializer, std::vector<T>& elements) {
  const int count = deserializer.ReadCount(T::kLeastBytes);
  const int version = count > 0 ? deserializer.ReadInt32() : 0;
  for (int i = 0; i < count; ++i) {
    T element;
    element.Deserialize(deserializer, version);
    elements.push_back(std::move(element));
  }
}

// A count and as many full objects.
template <class T>
void WriteObjects(ISerializer& serializer, const std::vector<Shared<T>>& objects) {
  serializer.Write(Count(objects));
  for (const auto& object : objects) serializer.Write(*object);
}

// An entry is empty when nothing, or something else than a T, was read.
template <class T>
void ReadObjects(IDeserializer& deserializer, std::vector<Shared<T>>& objects) {
  for (int left = deserializer.ReadCount(SerializableType::LeastBytes()); left > 0; --left)
    objects.push_back(deserializer.ReadObject().As<T>());
}

// A flag, and the full object when there is one.
template <class T>
void WriteOptional(ISerializer& serializer, const Shared<T>& object) {
  serializer.Write(static_cast<bool>(object));
  if (object) serializer.Write(*object);
}

template <class T>
Shared<T> ReadOptional(IDeserializer& deserializer) {
  return deserializer.ReadBool() ? deserializer.ReadObject().As<T>() : nullptr;
}

}  // namespace Pelorix::Pendrake
