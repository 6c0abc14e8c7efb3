/*
 * Runs the fixed physics step and tells listeners what has changed since the step before. Bodies
 * are first brought to their objects, then RigidBody sets their motion, the backend steps, and the
 * results go back to the objects. Triggers are sensed after that, and new contacts are announced
 * last. What touched or overlapped is remembered between steps in two lists of pairs, and
 * comparing them with the current pairs gives the beginnings and ends. Listeners run arbitrary
 * code, so references are checked again between calls.
 */
#include "engine/physics/physics_world.h"

#include "engine/engine.h"
#include "engine/physics/physics_backend.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/frame_loop.h"

namespace Pelorix {
namespace {

const FrameSystem kPhysicsStep(FramePhase::Physics, &PhysicsWorld::Step);

// Two colliders that touch or overlap.
struct Meeting {
  Ref<Collider> first;
  Ref<Collider> second;

  bool IsLive() const {
    return first && second && first->IsActiveAndEnabled() && second->IsActiveAndEnabled();
  }
  bool Involves(const Collider& collider) const {
    return first.Get() == &collider || second.Get() == &collider;
  }
  // The order of the two does not matter, so a pair that Bullet reports the other way round in the
  // next step is still the same meeting.
  bool operator==(const Meeting& other) const {
    return (first == other.first && second == other.second) ||
           (first == other.second && second == other.first);
  }
};

std::vector<Ref<Collider>> colliders;
std::vector<Ref<RigidBody>> bodies;
std::vector<Meeting> contacts;
std::vector<Meeting> overlaps;

bool Contains(const std::vector<Meeting>& meetings, const Meeting& meeting) {
  return std::ranges::find(meetings, meeting) != meetings.end();
}

// Calls `tell(listener, other)` on both sides. A listener may destroy anything, so each call checks afresh.
template <class Listener, class Tell>
void Announce(const Meeting& meeting, Tell tell) {
  if (!meeting.IsLive()) return;
  // The second round swaps the pair, so in both rounds `first` is the side being told and `second`
  // is the other.
  for (const Meeting& side : {meeting, Meeting{meeting.second, meeting.first}}) {
    if (!side.first) continue;
    for (const Ref<Listener>& listener : side.first->Owner().GetAll<Listener>()) {
      // A listener is only an interface; whether it is enabled has to be asked of the component
      // behind it.
      const Ref<Component> component = listener.template As<Component>();
      if (!component || !component->IsActiveAndEnabled() || !side.second) continue;
      Guarded(component.Get(), [&] { tell(*listener, *side.second); });
    }
  }
}

struct NewContact {
  Meeting meeting;
  Vec3 point;
  Vec3 normal;
};

// Remembers what touches now, and gives what did not in the step before.
std::vector<NewContact> TrackContacts(const std::vector<BodyContact>& touching) {
  // Leaves `contacts` empty to be filled with this step's pairs. A pair touching in steps 1, 2 and
  // 4 is given as new in 1 and 4.
  const std::vector<Meeting> before = std::exchange(contacts, {});
  std::vector<NewContact> begun;
  for (const BodyContact& contact : touching) {
    const Meeting meeting{contact.first, contact.second};
    // A pair reported twice in one step is kept once, with its first point.
    if (Contains(contacts, meeting)) continue;
    contacts.push_back(meeting);
    if (!Contains(before, meeting)) begun.push_back({meeting, contact.point, contact.normal});
  }
  return begun;
}

void AnnounceContact(const NewContact& contact) {
  Announce<ContactListener>(contact.meeting, [&](ContactListener& listener, Collider& other) {
    // The backend's normal runs from second to first, which is already away from `other` for
    // listeners on the first collider. For those on the second it is turned round.
    const bool toFirst = &other == contact.meeting.second.Get();
    listener.ContactBegan({other, contact.point, toFirst ? contact.normal : -contact.normal});
  });
}

}  // namespace

void PhysicsWorld::Add(Collider& collider) { colliders.emplace_back(collider); }
void PhysicsWorld::Add(RigidBody& body) { bodies.emplace_back(body); }
void PhysicsWorld::Remove(RigidBody& body) { std::erase(bodies, Ref<RigidBody>(body)); }

void PhysicsWorld::Remove(Collider& collider) {
  std::erase(colliders, Ref<Collider>(collider));
  const auto involved = [&](const Meeting& meeting) { return meeting.Involves(collider); };
  // Forgetting the pairs means no exit is told, and a collider that comes back counts as new.
  std::erase_if(contacts, involved);
  std::erase_if(overlaps, involved);
}

void PhysicsWorld::UpdateBodies() {
  // Walks the list itself, so UpdateBody must not add or remove colliders.
  for (const Ref<Collider>& collider : colliders) collider->UpdateBody();
}

void PhysicsWorld::Step() {
  UpdateBodies();
  // Comes after UpdateBodies, because RigidBody drives only colliders that already have a body.
  for (const Ref<RigidBody>& body : bodies) body->BeforeStep(GameTime::kFixedStep);
  const std::vector<NewContact> begun = TrackContacts(PhysicsBackend::Step(GameTime::kFixedStep));
  for (const Ref<RigidBody>& body : bodies) body->AfterStep(GameTime::kFixedStep);

  // Triggers first: what has passed through one on its way to a contact was inside it before it landed.
  SenseTriggers();
  for (const NewContact& contact : begun) AnnounceContact(contact);
}

void PhysicsWorld::SenseTriggers() {
  // AfterStep may have moved objects, and children with them. With no rigid bodies, nothing has
  // moved since the step began.
  if (!bodies.empty()) UpdateBodies();
  std::vector<Meeting> now;
  for (const Ref<Collider>& trigger : colliders) {
    if (!trigger->IsTrigger()) continue;
    for (Collider* intruder : trigger->_body->Intruders()) now.push_back({trigger, intruder});
  }
  // The same pairs in the same order leave nothing to tell. A mere change of order goes on, and
  // the searches below then find no difference.
  if (now == overlaps) return;
  // Stored before any listener runs: one that disables a collider then edits `overlaps` through
  // Remove, while the loops go over local copies.
  const std::vector<Meeting> before = std::exchange(overlaps, now);
  for (const Meeting& meeting : before) {
    if (!Contains(now, meeting))
      Announce<TriggerListener>(meeting, std::mem_fn(&TriggerListener::TriggerExited));
  }
  for (const Meeting& meeting : now) {
    if (!Contains(before, meeting))
      Announce<TriggerListener>(meeting, std::mem_fn(&TriggerListener::TriggerEntered));
  }
}

}  // namespace Pelorix
