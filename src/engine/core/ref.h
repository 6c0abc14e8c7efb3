#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Pelorix {

class Object;

// The class's name without its namespace.
std::string TypeName(const std::type_info& type);

// The untyped part of Ref<T>.
class AnyRef {
 public:
  AnyRef() = default;
  explicit AnyRef(const Object* target);
  AnyRef(const AnyRef& other) noexcept : _life(other._life) {
    if (_life) ++_life->holders;
  }
  AnyRef(AnyRef&& other) noexcept : _life(std::exchange(other._life, nullptr)) {}
  AnyRef& operator=(AnyRef other) noexcept {
    std::swap(_life, other._life);
    return *this;
  }
  ~AnyRef() {
    if (_life && --_life->holders == 0) Free(_life);
  }

  Object* Target() const { return _life ? _life->object : nullptr; }
  explicit operator bool() const { return Target() != nullptr; }
  // Unique for the run and unchanged by the target's destruction, so it can key a map; 0 when never set.
  uint64_t Id() const { return _life ? _life->id : 0; }

 protected:
  [[noreturn]] void ThrowEmpty(const std::type_info& type) const;

 private:
  friend class Object;
  struct Life {
    Object* object;
    uint64_t id;
    int holders;
  };
  static void Free(Life* life);

  Life* _life = nullptr;
};

// Anything a Ref can point to. Scene objects and components are freed at the end of the frame in which they
// were destroyed, or later while one of their routines or tasks still runs.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  bool IsDestroyed() const { return !_self; }
  // Says in a log message which object this is.
  virtual std::string Path() const;

 protected:
  void MarkDestroyed() { _self._life->object = nullptr; }

 private:
  friend class AnyRef;
  AnyRef _self;
};

// A weak handle. It tests false and equals an empty one once its target is destroyed; following it then
// throws EngineError. T is an Object, or an interface that one implements.
template <class T>
class Ref : public AnyRef {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(U* target) : AnyRef(AsObject(target)) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(U& target) : AnyRef(AsObject(&target)) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : AnyRef(other) {}

  // Null when empty. For passing on, never for storing.
  T* Get() const {
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<T*>(Target());
    } else {
      return dynamic_cast<T*>(Target());
    }
  }
  T* operator->() const {
    if (!Target()) ThrowEmpty(typeid(T));
    return Get();
  }
  T& operator*() const { return *operator->(); }

  // Empty unless the target is a U.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Target());
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Target() == b.Target(); }

 private:
  template <class U>
  static const Object* AsObject(const U* target) {
    return dynamic_cast<const Object*>(target);
  }
};

}  // namespace Pelorix
