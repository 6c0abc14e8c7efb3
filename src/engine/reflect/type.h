#pragma once

#include <bit>
#include <type_traits>

#include "engine/reflect/codec.h"
#include "engine/reflect/type_info.h"

// Lets content name a component or asset class. Put it in the class's .cpp file.
#define REGISTER_TYPE(Name) \
  [[maybe_unused]] static const bool kRegistered##Name = ::Pelorix::RegisterType<Name>()

namespace Pelorix {

class Routine;

// What a class's `static void Describe(Type<T>& type)` fills in. That one description loads it from content,
// clones it, writes it as JSON (in this order) and checks it. A class that adds nothing needs no Describe.
template <class T>
class Type {
 public:
  explicit Type(TypeInfo& info) : _info(info) {}

  // Takes over the fields and actions of a base class.
  template <class B>
  Type& Base() {
    alignas(T) static char storage[sizeof(T)];
    B* base = reinterpret_cast<T*>(storage);
    _info.Inherit(TypeOf<B>(), reinterpret_cast<char*>(base) - storage);
    return *this;
  }

  // A Ref, Template or shared asset declared here must be set in content...
  template <class F, class Owner>
  Type& Field(const char* name, F Owner::* member) {
    _info.AddField(name, std::bit_cast<std::ptrdiff_t, F T::*>(member), kCodecOf<F>, true);
    return *this;
  }

  // ...and one declared here may be left empty.
  template <class F, class Owner>
  Type& Optional(const char* name, F Owner::* member) {
    _info.AddField(name, std::bit_cast<std::ptrdiff_t, F T::*>(member), kCodecOf<F>, false);
    return *this;
  }

  // A shorthand for content: read through a method, never written or cloned, so the method must set fields.
  template <class Argument>
  Type& Setter(const char* name, void (T::*set)(Argument)) {
    _info.fields.push_back(
        {.name = name, .set = [set](void* object, const Value& value, const ReadContext& context) {
           std::remove_cvref_t<Argument> argument{};
           Coder<decltype(argument)>::Read(argument, value, context);
           (static_cast<T*>(object)->*set)(argument);
         }});
    return *this;
  }

  // Written to JSON and ignored when read back.
  template <class Result>
  Type& Computed(const char* name, Result (T::*get)() const) {
    _info.fields.push_back({.name = name, .get = [get](const void* object, const JsonOptions& options) {
                              return Coder<std::remove_cvref_t<Result>>::Write(
                                  (static_cast<const T*>(object)->*get)(), options);
                            }});
    return *this;
  }

  // A method, with one argument at most, that content can bind to a Callback. A Routine is started.
  template <class Result, class Owner, class... Argument>
  Type& Action(const char* name, Result (Owner::*method)(Argument...)) {
    return AddAction<Result, std::remove_cvref_t<Argument>...>(name, method);
  }
  template <class Result, class Owner, class... Argument>
  Type& Action(const char* name, Result (Owner::*method)(Argument...) const) {
    return AddAction<Result, std::remove_cvref_t<Argument>...>(name, method);
  }

 private:
  template <class Result, class... Argument, class Method>
  Type& AddAction(const char* name, Method method) {
    static_assert(sizeof...(Argument) <= 1, "an action takes one argument at most");
    ActionInfo& action = _info.actions.emplace_back(ActionInfo{.name = name});
    (DescribeArgument<Argument>(action), ...);
    action.call = [method](Object& target, [[maybe_unused]] const void* argument) {
      T& self = static_cast<T&>(target);
      if constexpr (std::is_same_v<Result, Routine>) {
        self.Component::Start((self.*method)(*static_cast<const Argument*>(argument)...));
      } else {
        (self.*method)(*static_cast<const Argument*>(argument)...);
      }
    };
    return *this;
  }

  template <class Argument>
  static void DescribeArgument(ActionInfo& action) {
    action.argumentType = &typeid(Argument);
    if constexpr (Reflected<Argument>) {
      action.argumentCodec = &kCodecOf<Argument>;
      action.makeArgument = [] { return std::shared_ptr<void>(new Argument()); };
    }
  }

  TypeInfo& _info;
};

// `describe` is T's own, or the one it inherits.
template <class T, class Declarer>
TypeInfo BuildTypeInfo(void (*describe)(Type<Declarer>&)) {
  TypeInfo info(typeid(T));
  Type<T> type(info);
  if constexpr (std::is_same_v<T, Declarer>) {
    describe(type);
  } else {
    type.template Base<Declarer>();
  }
  return info;
}

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo info = BuildTypeInfo<T>(&T::Describe);
  return info;
}

template <class T>
bool RegisterType() {
  if constexpr (std::is_base_of_v<Asset, T>) {
    return RegisteredType::Add({typeid(T), &TypeOf<T>, nullptr, []() -> Asset* { return new T(); }});
  } else {
    return RegisteredType::Add({typeid(T), &TypeOf<T>, []() -> Component* { return new T(); }, nullptr});
  }
}

}  // namespace Pelorix
