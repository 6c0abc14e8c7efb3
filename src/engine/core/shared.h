/*
 * Wraps std::shared_ptr so that -> and * test for null at each use, while Get and Pointer hand out
 * what is held, empty or not. A Shared converts to one of a base type by itself, but going down to
 * a derived type takes As, whose result shares the same count.
 */
#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Pelorix {

[[noreturn]] void ThrowEmptyShared(const std::type_info& type);

// Shared ownership of an asset or a plain record. Following an empty one throws EngineError.
template <class T>
class Shared {
 public:
  Shared() = default;
  Shared(std::nullptr_t) {}
  explicit Shared(std::shared_ptr<T> pointer) : _pointer(std::move(pointer)) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Shared(const Shared<U>& other) : _pointer(other.Pointer()) {}

  explicit operator bool() const { return _pointer != nullptr; }
  T* Get() const { return _pointer.get(); }
  T* operator->() const {
    if (!_pointer) ThrowEmptyShared(typeid(T));
    return _pointer.get();
  }
  T& operator*() const { return *operator->(); }
  const std::shared_ptr<T>& Pointer() const { return _pointer; }

  // Empty unless the value is a U.
  template <class U>
  Shared<U> As() const {
    return Shared<U>(std::dynamic_pointer_cast<U>(_pointer));
  }

  friend bool operator==(const Shared& a, const Shared& b) { return a._pointer == b._pointer; }

 private:
  std::shared_ptr<T> _pointer;
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
  // A plain new, not std::make_shared, keeps the count in its own block, so weak pointers left
  // over do not hold on to the object's memory.
  return Shared<T>(std::shared_ptr<T>(new T(std::forward<Args>(args)...)));
}

}  // namespace Pelorix
