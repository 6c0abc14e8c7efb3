/*
 * Compares each component's recorded state with what its object's flags call for, and calls the
 * hooks that close the gap. A refresh settles the active flags, then wakes, then enables or
 * disables. A newly enabled component queues for its first frame, then stays in the tick lists
 * until a tick finds it no longer live. Destruction marks a tree, runs its last hooks, unlinks it
 * and hands it to the graveyard, which DestroyPending empties. The queue, the lists and the
 * graveyard are shared, and hooks may add to them while they are being worked through.
 */
#include "engine/scene/lifecycle.h"

#include <array>

#include "engine/scene/game_time.h"

namespace Pelorix {
namespace {

struct Doomed {
  Ref<Object> target;
  double gameTime;
};

struct State {
  std::vector<Ref<Component>> awaitingFirstFrame;
  std::array<std::vector<Ref<Component>>, 3> ticking;
  std::vector<Doomed> doomed;
  // Keeps what was destroyed in memory until no call can still be inside it.
  std::vector<std::shared_ptr<Object>> graveyard;
};

State& TheLifecycle() {
  // Never deleted, so it remains usable while static objects are destroyed at exit.
  static auto& state = *new State();
  return state;
}

void Call(Component& component, void (Component::*hook)()) {
  Guarded(&component, [&] { (component.*hook)(); });
}

}  // namespace

void Lifecycle::Refresh(const std::vector<SceneObject*>& objects) {
  std::vector<Ref<Component>> affected;
  for (SceneObject* object : objects) UpdateActiveFlags(*object, affected);

  // Any hook may switch or destroy anything, so each step looks at how things stand by then.
  for (const auto& component : affected) {
    if (component && !component->Owner().IsActiveInHierarchy()) component->StopAllRoutines();
  }
  // The whole batch wakes before any of it is enabled, so an Enabling hook can count on its
  // neighbours' Wake having run.
  for (const auto& component : affected) {
    if (component) WakeIfDue(*component);
  }
  for (const auto& component : affected) {
    if (component) Refresh(*component);
  }
}

void Lifecycle::BringToLife(const std::vector<SceneObject*>& trees) {
  for (SceneObject* tree : trees) AnnounceParents(*tree);
  Refresh(trees);
}

void Lifecycle::AnnounceParents(SceneObject& object) {
  object.NotifyComponents(&Component::ParentChanged);
  for (const auto& child : object._children) AnnounceParents(*child);
}

void Lifecycle::Refresh(Component& component) {
  WakeIfDue(component);
  EnableOrDisable(component);
}

void Lifecycle::UpdateActiveFlags(SceneObject& object, std::vector<Ref<Component>>& affected) {
  // A root is in an active place when it has a scene. A template's root has none, so nothing in a
  // template becomes active or wakes.
  const bool placeIsActive = object._parent ? object._parent->_activeInHierarchy : object._scene != nullptr;
  const bool active = placeIsActive && object._activeSelf && !object._dying;
  // The flags below depend on this one, so if it has not changed the walk can stop here.
  if (std::exchange(object._activeInHierarchy, active) == active) return;
  for (const auto& component : object._components) affected.emplace_back(component.get());
  for (const auto& child : object._children) UpdateActiveFlags(*child, affected);
}

void Lifecycle::WakeIfDue(Component& component) {
  if (component._awake || component._dying || !component.Owner().IsActiveInHierarchy()) return;
  component._awake = true;
  // A hook that switches its own object causes a nested refresh. _awake, already set, prevents a
  // second Wake, and _waking holds back Enabling until Wake has returned.
  component._waking = true;
  Call(component, &Component::Wake);
  component._waking = false;
}

void Lifecycle::EnableOrDisable(Component& component) {
  const bool live = component._awake && !component._waking && component._enabled && !component._dying &&
                    component.Owner().IsActiveInHierarchy();
  // The new state is recorded before the hook runs, so a hook that disables its own component gets
  // one Disabling call from the nested refresh, not a loop.
  if (std::exchange(component._live, live) == live) return;
  if (!live) {
    for (const Subscription& subscription : std::exchange(component._whileEnabled, {})) subscription.Cancel();
    return Call(component, &Component::Disabling);
  }
  if (component._started) {
    JoinTickLists(component);
  } else {
    TheLifecycle().awaitingFirstFrame.emplace_back(component);
  }
  Call(component, &Component::Enabling);
}

void Lifecycle::JoinTickLists(Component& component) {
  for (int tick = 0; tick < Component::kTickCount; ++tick) {
    // _listed stays set while a component is switched off between two ticks, so switching it on
    // again adds no second entry.
    if (component._ignores[tick] || std::exchange(component._listed[tick], true)) continue;
    TheLifecycle().ticking.at(tick).emplace_back(component);
  }
}

bool Lifecycle::HasPendingFirstFrames() { return !TheLifecycle().awaitingFirstFrame.empty(); }

void Lifecycle::RunFirstFrames() {
  for (const auto& component : std::exchange(TheLifecycle().awaitingFirstFrame, {})) {
    // A component switched off and on again before its first frame is queued twice; _started makes
    // the second entry pass. One that is off now is dropped, and queues again when it is next
    // enabled.
    if (!component || !component->_live || std::exchange(component->_started, true)) continue;
    JoinTickLists(*component);
    Call(*component, &Component::FirstFrame);
  }
}

void Lifecycle::RunTick(Component::Tick tick, void (Component::*hook)()) {
  auto& list = TheLifecycle().ticking.at(tick);
  // The count is taken beforehand, so components that join during this tick wait for the next one.
  // Indexing is needed because joining can reallocate the list.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i].Get();
    if (component && component->_live) Call(*component, hook);
  }
  std::erase_if(list, [tick](const Ref<Component>& ref) {
    Component* component = ref.Get();
    if (component) component->_listed[tick] = component->_live && !component->_ignores[tick];
    return !component || !component->_listed[tick];
  });
}

void Lifecycle::DestroyNow(SceneObject& object) {
  if (object._dying) return;
  std::vector<Ref<Component>> components;
  MarkDying(object, components);
  // With the tree marked as dying its active flags fall, so everything live in it gets Disabling
  // before the first Destroying hook runs.
  Refresh({&object});
  for (const auto& component : components) {
    if (component) SayFarewell(*component);
  }
  // One of those hooks may have destroyed an ancestor, and this object with it.
  if (object.IsDestroyed()) return;
  const Ref<SceneObject> parent = object.Parent();
  // Unlink erases the sibling list's owning pointer, so the graveyard must hold its own first, or
  // `object` could be freed here.
  TheLifecycle().graveyard.push_back(object.Self());
  object.Unlink();
  Bury(object);
  if (parent && !parent->_dying) parent->NotifyComponents(&Component::ChildrenChanged);
}

void Lifecycle::DestroyNow(Component& component) {
  if (component._dying) return;
  SayFarewell(component);
  if (component.IsDestroyed()) return;
  Bury(component);
  // Bury has given the graveyard a share, so this erase does not delete a component whose own hook
  // may be on the call stack.
  std::erase_if(component.Owner()._components, [&](const auto& other) { return other.get() == &component; });
}

void Lifecycle::MarkDying(SceneObject& object, std::vector<Ref<Component>>& components) {
  object._dying = true;
  for (const auto& component : object._components) components.emplace_back(component.get());
  for (const auto& child : object._children) MarkDying(*child, components);
}

void Lifecycle::SayFarewell(Component& component) {
  if (std::exchange(component._dying, true)) return;
  EnableOrDisable(component);
  // A component that never woke gets no Destroying call either.
  if (component._awake) Call(component, &Component::Destroying);
}

void Lifecycle::Bury(SceneObject& object) {
  for (const auto& component : std::exchange(object._components, {})) Bury(*component);
  for (const auto& child : std::exchange(object._children, {})) {
    child->_parent = nullptr;
    TheLifecycle().graveyard.push_back(child);
    Bury(*child);
  }
  object._dying = true;
  object.MarkDestroyed();
}

void Lifecycle::Bury(Component& component) {
  component._dying = true;
  component.StopAllRoutines();
  component.MarkDestroyed();
  TheLifecycle().graveyard.push_back(component.shared_from_this());
}

void Lifecycle::DestroyLater(Object& objectOrComponent, double gameTime) {
  TheLifecycle().doomed.push_back({objectOrComponent, gameTime});
}

void Lifecycle::DestroyPending() {
  State& state = TheLifecycle();
  // The hooks can add to the list.
  for (size_t i = 0; i < state.doomed.size(); ++i) {
    // A copy, because a hook that calls DestroyLater can reallocate the list. An entry added with
    // time 0 is due at once and is handled in this same loop.
    const Doomed doomed = state.doomed[i];
    if (doomed.gameTime > GameTime::PreciseNow()) continue;
    if (const auto object = doomed.target.As<SceneObject>()) DestroyNow(*object);
    if (const auto component = doomed.target.As<Component>()) DestroyNow(*component);
  }
  // Entries that are not yet due stay for a later call, while those whose target is already gone
  // are dropped whatever their time.
  std::erase_if(state.doomed, [](const Doomed& doomed) { return !doomed.target; });
  std::exchange(state.graveyard, {}).clear();
}

}  // namespace Pelorix
