#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/event.h"
#include "engine/reflect/codec.h"

namespace Pelorix {

// The actions that content has bound to a Callback.
class BoundActions {
 public:
  bool IsEmpty() const { return _bindings.empty(); }
  void Call(const void* passedArgument) const;

  void Read(const Value& value, const ReadContext& context, const std::type_info& passedType);
  void CopyFrom(const BoundActions& source, const CloneMap& clones);
  void Check(ContentCheck& check) const;

 private:
  struct Binding {
    AnyRef target;
    const ActionInfo* action = nullptr;
    // Null when the action takes the passed argument, or none.
    std::shared_ptr<void> constant;
  };

  std::vector<Binding> _bindings;
};

// An event, with one argument at most, that content can bind actions to. Those run first, and are kept apart
// from the listeners that code subscribes: Clear() removes only the latter, and a clone gets only the former.
template <class... Argument>
class Callback : public Event<Argument...> {
 public:
  void Raise(Argument... argument) const {
    const void* passed = nullptr;
    ((passed = &argument), ...);
    authored.Call(passed);
    Event<Argument...>::Raise(argument...);
  }

  BoundActions authored;
};

template <class... Argument>
struct Coder<Callback<Argument...>> {
  static void Read(Callback<Argument...>& target, const Value& value, const ReadContext& context) {
    const std::type_info* passedType = &typeid(void);
    ((passedType = &typeid(Argument)), ...);
    target.authored.Read(value, context, *passedType);
  }
  static Value Write(const Callback<Argument...>&, const JsonOptions&) { return {}; }
  static void Copy(Callback<Argument...>& target, const Callback<Argument...>& source,
                   const CloneMap& clones) {
    target.authored.CopyFrom(source.authored, clones);
  }
  static void Check(const Callback<Argument...>& source, ContentCheck& check) {
    source.authored.Check(check);
  }
};

}  // namespace Pelorix
