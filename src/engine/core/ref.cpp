/*
 * Ties each Object to a counted Life record that its references share, so they can tell that it is
 * gone after its memory is freed.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/shared.h"

namespace Pelorix {

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = readable ? readable.get() : type.name();
  // Searching back from the first '<' leaves template arguments alone: "A::B<C::D>" gives
  // "B<C::D>".
  const size_t scopeEnd = name.rfind("::", name.find('<'));
  return scopeEnd == std::string::npos ? name : name.substr(scopeEnd + 2);
}

AnyRef::AnyRef(const Object* target) {
  if (target) *this = target->_self;
}

void AnyRef::Free(Life* life) { delete life; }

void AnyRef::ThrowEmpty(const std::type_info& type) const {
  throw EngineError(fmt::format("followed a reference to {} that {}", TypeName(type),
                                _life ? "was destroyed" : "is empty"));
}

void ThrowEmptyShared(const std::type_info& type) {
  throw EngineError(fmt::format("followed an empty Shared<{}>", TypeName(type)));
}

Object::Object() {
  static uint64_t lastId = 0;
  // The one holder is `_self`; ids start at 1 because 0 means never set.
  _self._life = new AnyRef::Life{this, ++lastId, 1};
}

Object::~Object() { MarkDestroyed(); }

std::string Object::Path() const { return TypeName(typeid(*this)); }

}  // namespace Pelorix
