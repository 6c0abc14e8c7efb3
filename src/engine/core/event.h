#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace Pelorix {

// The untyped part of Event<>.
class EventBase {
 public:
  // The bytes of a pointer to a method; all zero for a lambda.
  using MethodId = std::array<char, 2 * sizeof(void*)>;

  struct Handler {
    virtual ~Handler() = default;
    AnyRef listener;
    MethodId method{};
    bool tiedToListener = false;
    bool cancelled = false;
  };

  // One handler's place in an event. Dropping it leaves the handler subscribed.
  class Subscription {
   public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Handler> handler) : _handler(std::move(handler)) {}
    void Cancel() const;

   private:
    std::weak_ptr<Handler> _handler;
  };

  void UnsubscribeAll(const Object* listener);
  void Clear() { _handlers.clear(); }
  bool HasListeners() const;

 protected:
  template <class Method>
  static MethodId IdOf(Method method) {
    static_assert(sizeof(Method) <= sizeof(MethodId));
    MethodId id{};
    std::memcpy(id.data(), &method, sizeof(method));
    return id;
  }

  // Takes ownership of `handler`.
  Subscription Add(Handler* handler, const Object* listener, MethodId method);
  void Remove(const Object* listener, MethodId method);
  std::vector<std::shared_ptr<Handler>> Snapshot() const;

 private:
  mutable std::vector<std::shared_ptr<Handler>> _handlers;
  // Handlers that are gone are swept out when the list reaches this size, so that subscribing stays cheap
  // however many listen.
  size_t _sweepAt = 0;
};

// A synchronous multicast event. A raise calls the handlers that were subscribed when it began, in
// subscription order, and may nest. A destroyed listener drops out; a handler's error ends that handler
// alone. A handler takes either all of the event's arguments or none.
template <class... Args>
class Event : public EventBase {
 public:
  // `handler` is a method of the listener or a lambda. A method that returns a Task is started and left to
  // run.
  template <class Listener, class Callable>
  Subscription Subscribe(Listener* listener, Callable handler) {
    if constexpr (std::is_member_function_pointer_v<Callable>) {
      return Add(new BoundMethod<Listener, Callable>(listener, handler), listener, IdOf(handler));
    } else {
      return Add(new BoundFunction<Callable>(std::move(handler)), listener, {});
    }
  }

  // For a listener that is no Object and lives for the whole run.
  template <class Callable>
  Subscription SubscribeForever(Callable handler) {
    return Add(new BoundFunction<Callable>(std::move(handler)), nullptr, {});
  }

  // Removes the latest subscription of this method, if there is one.
  template <class Method>
  void Unsubscribe(const Object* listener, Method method) {
    Remove(listener, IdOf(method));
  }

  void Raise(Args... args) const {
    for (const auto& handler : Snapshot()) {
      if (handler->tiedToListener && !handler->listener) continue;
      const Object* listener = handler->listener.Target();
      try {
        static_cast<TypedHandler&>(*handler).Call(args...);
      } catch (...) {
        ReportEscapedError(listener);
      }
    }
  }

 private:
  struct TypedHandler : Handler {
    virtual void Call(const Args&... args) = 0;
  };

  template <class Listener, class Method>
  struct BoundMethod final : TypedHandler {
    BoundMethod(Listener* target, Method function) : target(target), function(function) {}
    void Call(const Args&... args) override {
      if constexpr (requires { (target->*function)(args...); }) {
        (target->*function)(args...);
      } else {
        (target->*function)();
      }
    }
    Listener* target;
    Method function;
  };

  template <class Function>
  struct BoundFunction final : TypedHandler {
    explicit BoundFunction(Function function) : function(std::move(function)) {}
    void Call(const Args&... args) override {
      if constexpr (requires { function(args...); }) {
        function(args...);
      } else {
        function();
      }
    }
    Function function;
  };
};

using Subscription = EventBase::Subscription;

}  // namespace Pelorix
