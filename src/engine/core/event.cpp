/*
 * Keeps an event's handlers in subscription order. One that is cancelled, or whose listener has
 * died, is swept out later by Add or Snapshot. A raise walks the copy that Snapshot returns, so
 * handlers may subscribe and unsubscribe while it runs.
 */
#include "engine/core/event.h"

#include <algorithm>

namespace Pelorix {
namespace {

// A handler from SubscribeForever has no listener either; tiedToListener tells it from one whose
// listener has died.
bool IsGone(const std::shared_ptr<EventBase::Handler>& handler) {
  return handler->cancelled || (handler->tiedToListener && !handler->listener);
}

// Below this many a sweep is not worth its while.
constexpr size_t kLeastSweep = 16;

}  // namespace

void EventBase::Subscription::Cancel() const {
  if (const auto handler = _handler.lock()) handler->cancelled = true;
}

void EventBase::UnsubscribeAll(const Object* listener) {
  std::erase_if(_handlers, [&](const auto& handler) { return handler->listener.Target() == listener; });
}

bool EventBase::HasListeners() const { return !std::ranges::all_of(_handlers, IsGone); }

Subscription EventBase::Add(Handler* handler, const Object* listener, MethodId method) {
  handler->listener = AnyRef(listener);
  handler->tiedToListener = listener != nullptr;
  handler->method = method;
  if (_handlers.size() >= _sweepAt) {
    std::erase_if(_handlers, IsGone);
    // With 10 handlers left the next sweep comes at 36, which spreads its cost over many
    // additions.
    _sweepAt = 2 * _handlers.size() + kLeastSweep;
  }
  return Subscription(_handlers.emplace_back(handler));
}

void EventBase::Remove(const Object* listener, MethodId method) {
  const auto found = std::find_if(_handlers.rbegin(), _handlers.rend(), [&](const auto& handler) {
    // Gone handlers are passed over, or a cancelled one could be removed in place of a live one.
    return !IsGone(handler) && handler->listener.Target() == listener && handler->method == method;
  });
  if (found != _handlers.rend()) _handlers.erase(std::prev(found.base()));
}

std::vector<std::shared_ptr<EventBase::Handler>> EventBase::Snapshot() const {
  std::erase_if(_handlers, IsGone);
  return _handlers;
}

}  // namespace Pelorix
