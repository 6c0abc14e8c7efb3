/*
 * Keeps the table that links classes to their names in a stream. Each SerializableType adds a row
 * when it is constructed; the writer then looks up a name by class, and the reader creates an
 * object by name. Both searches are linear, take the first match and throw when there is none.
 */
#include "recording/library/serializable.h"

#include <algorithm>
#include <vector>

#include "engine/core/ref.h"

namespace Pelorix::Pendrake {
namespace {

// Streams on the server carry this after every type's name.
constexpr const char* kLibrarySuffix =
    ", PendrakeAssembly, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

struct KnownType {
  std::string qualifiedName;
  const std::type_info& type;
  Shared<ISerializable> (*create)();
};

// A local static is built on first use, so types in other source files can register during
// start-up in any order.
std::vector<KnownType>& KnownTypes() {
  static std::vector<KnownType> types;
  return types;
}

}  // namespace

SerializableType::SerializableType(const char* name, const std::type_info& type,
                                   Shared<ISerializable> (*create)()) {
  KnownTypes().push_back({std::string(name) + kLibrarySuffix, type, create});
}

const std::string& SerializableType::NameOf(const ISerializable& obj) {
  for (const KnownType& known : KnownTypes()) {
    // Compares the object's dynamic type exactly, so a derived class needs its own entry.
    if (known.type == typeid(obj)) return known.qualifiedName;
  }
  throw EngineError(TypeName(typeid(obj)) + " has no SerializableType");
}

Shared<ISerializable> SerializableType::Create(const std::string& qualifiedName) {
  for (const KnownType& known : KnownTypes()) {
    if (known.qualifiedName == qualifiedName) return known.create();
  }
  throw PendrakeDeserializationException("unknown type");
}

size_t SerializableType::LeastBytes() {
  size_t least = SIZE_MAX;
  // One length byte, the name and a four-byte version: "Pendrake.Recording" with its suffix has 91
  // characters, giving 96. Names of 128 or more need a longer prefix, so this stays a lower bound.
  for (const KnownType& known : KnownTypes()) least = std::min(least, 1 + known.qualifiedName.size() + 4);
  return least;
}

}  // namespace Pelorix::Pendrake
