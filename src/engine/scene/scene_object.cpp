/*
 * Maintains the object tree, in which a parent's child list or a scene's root list owns each
 * object placed there, and the pointers back up own nothing. A move to another parent or scene
 * goes through Link, which changes lists and marks world matrices stale; Lifecycle then brings
 * active flags and hooks in line. World matrices are computed on demand from the parent's and
 * cached until a local transform or the place changes. The component searches share two walks,
 * First and Collect, which take the wanted type as a test function.
 */
#include "engine/scene/scene_object.h"

#include "engine/reflect/type.h"
#include "engine/scene/component.h"
#include "engine/scene/game_time.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"

namespace Pelorix {
namespace {

int liveObjects = 0;

// Divides axis by axis, with 0 where the divisor is 0: (6, 4, 2) by (2, 0, 1) gives (3, 0, 2).
Vec3 DivideWherePossible(const Vec3& vector, const Vec3& by) {
  return {by.x == 0 ? 0 : vector.x / by.x, by.y == 0 ? 0 : vector.y / by.y, by.z == 0 ? 0 : vector.z / by.z};
}

}  // namespace

SceneObject::SceneObject(std::string name) : _name(std::move(name)) { ++liveObjects; }
SceneObject::~SceneObject() { --liveObjects; }
int SceneObject::LiveCount() { return liveObjects; }

void SceneObject::Describe(Type<SceneObject>& type) {
  type.Action("SetActive", &SceneObject::SetActive).Action("Destroy", &SceneObject::Destroy);
}

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent) {
  // A shared pointer must own the object before Link runs, because Link obtains another one
  // through Self.
  const std::shared_ptr<SceneObject> object(new SceneObject(std::move(name)));
  object->Link(parent.Get(), parent ? nullptr : &Scenes::Active());
  Lifecycle::Refresh({object.get()});
  if (parent) parent->NotifyComponents(&Component::ChildrenChanged);
  return object.get();
}

std::string SceneObject::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

void SceneObject::SetActive(bool active) {
  if (std::exchange(_activeSelf, active) == active) return;
  Lifecycle::Refresh({this});
  // Parents hear of a child being switched on or off as well, not just of changes to the list.
  if (_parent) _parent->NotifyComponents(&Component::ChildrenChanged);
}

// Time 0 has always been reached, so the next DestroyPending carries this out.
void SceneObject::Destroy() { Lifecycle::DestroyLater(*this, 0); }

void SceneObject::DestroyAfter(float gameSeconds) {
  Lifecycle::DestroyLater(*this, GameTime::PreciseNow() + gameSeconds);
}

void SceneObject::DestroyNow() { Lifecycle::DestroyNow(*this); }

void SceneObject::DestroyChildren() {
  for (const auto& child : _children) child->Destroy();
}

void SceneObject::KeepAcrossScenes() {
  if (_parent) return _parent->KeepAcrossScenes();
  // A template's root has no scene and is left where it is.
  if (_scene && _scene != &Scenes::Persistent()) Link(nullptr, &Scenes::Persistent());
}

void SceneObject::SetParent(const Ref<SceneObject>& parent, bool keepWorldPose) {
  if (_dying || parent.Get() == _parent) return;
  // A loop in the tree would make the walks up the parents, such as Path and RootScene, recurse
  // without end.
  if (parent && parent->IsInside(*this)) throw EngineError(Path() + " cannot be put inside itself");

  const Ref<SceneObject> oldParent = _parent;
  // The world pose has to be read before Link, since afterwards it would be worked out from the
  // new parent.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  // Without a new parent the object becomes a root of the scene it is already in. RootScene is
  // evaluated before Link cuts the old connection.
  Link(parent.Get(), parent ? nullptr : RootScene());
  if (keepWorldPose) {
    SetPosition(position);
    SetRotation(rotation);
    // World scale 6 under a parent of world scale 2 becomes local scale 3.
    SetLocalScale(parent ? DivideWherePossible(scale, parent->WorldScale()) : scale);
  }

  // Components learn of the new parent before the refresh can wake or enable them, the same order
  // as in BringToLife.
  NotifyComponents(&Component::ParentChanged);
  Lifecycle::Refresh({this});
  if (oldParent) oldParent->NotifyComponents(&Component::ChildrenChanged);
  if (_parent) _parent->NotifyComponents(&Component::ChildrenChanged);
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

Ref<SceneObject> SceneObject::Child(int index) const {
  return index >= 0 && index < ChildCount() ? _children[index].get() : nullptr;
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
  std::vector<Ref<SceneObject>> children;
  for (const auto& child : _children) children.emplace_back(child.get());
  return children;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : _children) {
    if (child->_name != path.substr(0, slash)) continue;
    // Only the first child with a matching name is followed. With two children named "Body",
    // "Body/Arm" is not found if just the second has an "Arm".
    return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
  }
  return {};
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
  for (const auto& child : _children) {
    if (child->_name == name) return child.get();
    if (Ref<SceneObject> found = child->FindDescendant(name)) return found;
  }
  return {};
}

int SceneObject::SiblingIndex() const {
  const auto* siblings = Siblings();
  if (!siblings) return 0;
  return int(std::ranges::find(*siblings, this, &std::shared_ptr<SceneObject>::get) - siblings->begin());
}

void SceneObject::SetSiblingIndex(int index) {
  auto* siblings = Siblings();
  if (!siblings) return;
  const int from = SiblingIndex();
  // The index is the position after the move. In A, B, C, D, moving A to 2 first leaves B, C, D
  // and then gives B, C, A, D. Clamping lets SetAsLastSibling pass the largest int.
  const int to = Clamp(index, 0, Count(*siblings) - 1);
  if (from == to) return;
  // Keeps the object alive while no list owns it.
  const auto self = Self();
  siblings->erase(siblings->begin() + from);
  siblings->insert(siblings->begin() + to, self);
  if (_parent) _parent->NotifyComponents(&Component::ChildrenChanged);
}

void SceneObject::SetLocalPosition(const Vec3& position) {
  // Setting an equal value leaves the cached matrices and the transform version alone.
  if (std::exchange(_localPosition, position) != position) InvalidateTransform();
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
  if (std::exchange(_localRotation, rotation) != rotation) InvalidateTransform();
}

void SceneObject::SetLocalScale(const Vec3& scale) {
  if (std::exchange(_localScale, scale) != scale) InvalidateTransform();
}

Quat SceneObject::Rotation() const { return _parent ? _parent->Rotation() * _localRotation : _localRotation; }
Vec3 SceneObject::WorldScale() const { return _parent ? _parent->WorldScale() * _localScale : _localScale; }
void SceneObject::SetPosition(const Vec3& position) {
  SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void SceneObject::SetRotation(const Quat& rotation) {
  // Solves parent * local = world for the local rotation; the conjugate of a unit quaternion is
  // its inverse. Normalizing keeps rounding errors from building up over repeated calls.
  SetLocalRotation(glm::normalize(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

const Mat4& SceneObject::WorldMatrix() const {
  if (!_worldMatrixStale) return _worldMatrix;
  const glm::mat3 axes = glm::mat3_cast(_localRotation);
  const Mat4 local(Vec4(axes[0] * _localScale.x, 0), Vec4(axes[1] * _localScale.y, 0),
                   Vec4(axes[2] * _localScale.z, 0), Vec4(_localPosition, 1));
  // Asking the parent also brings its matrix up to date, so a fresh object has only fresh
  // ancestors. InvalidateTransform relies on this when it stops at an object that is already
  // stale.
  _worldMatrix = _parent ? _parent->WorldMatrix() * local : local;
  _worldMatrixStale = false;
  ++_transformVersion;
  return _worldMatrix;
}

Vec3 SceneObject::ToLocal(const Vec3& worldPoint) const {
  const Vec3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
  // Undoes the steps of WorldMatrix in reverse, from the root down: position, then rotation, then
  // scale. No matrix is inverted, so a zero scale does no harm.
  return DivideWherePossible(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

uint32_t SceneObject::TransformVersion() const {
  // The version rises when the matrix is recomputed, so pending changes must be worked in first.
  // Several changes between two reads count as one.
  WorldMatrix();
  return _transformVersion;
}

void SceneObject::InvalidateTransform() {
  // Everything below a stale object is stale already.
  if (std::exchange(_worldMatrixStale, true)) return;
  for (const auto& child : _children) child->InvalidateTransform();
}

Object* SceneObject::First(Test test, Search search) const {
  for (const auto& component : _components) {
    if (test(*component)) return component.get();
  }
  if (search == Search::Self) return nullptr;
  if (search == Search::Above) return _parent ? _parent->First(test, search) : nullptr;
  for (const auto& child : _children) {
    // Only flags below the starting object are looked at, so a search begun on an inactive object
    // still covers that object and its switched-on children.
    if (search == Search::ActiveBelow && !child->_activeSelf) continue;
    if (Object* found = child->First(test, search)) return found;
  }
  return nullptr;
}

std::vector<Object*> SceneObject::All(Test test, Search search) const {
  std::vector<Object*> found;
  Collect(test, search, found);
  return found;
}

void SceneObject::Collect(Test test, Search search, std::vector<Object*>& found) const {
  for (const auto& component : _components) {
    if (test(*component)) found.push_back(component.get());
  }
  if (search == Search::Self) return;
  for (const auto& child : _children) {
    if (search == Search::AllBelow || child->_activeSelf) child->Collect(test, search, found);
  }
}

void SceneObject::Attach(Component* component, bool wake) {
  // Ownership is taken before the check, so the component is freed if this throws.
  std::shared_ptr<Component> owned(component);
  if (IsDestroyed()) throw EngineError("added a component to the destroyed object " + _name);
  component->_owner = Self();
  _components.push_back(std::move(owned));
  // The component is listed and has its owner by now, so its first hooks can already find it and
  // its neighbours.
  if (wake) Lifecycle::Refresh(*component);
}

std::shared_ptr<SceneObject> SceneObject::Self() {
  return std::static_pointer_cast<SceneObject>(shared_from_this());
}

std::vector<std::shared_ptr<SceneObject>>* SceneObject::Siblings() const {
  if (_parent) return &_parent->_children;
  return _scene ? &_scene->roots : nullptr;
}

Scene* SceneObject::RootScene() const { return _parent ? _parent->RootScene() : _scene; }

void SceneObject::Unlink() {
  // This can release the last owner, so a caller must hold a share of its own, as Link does in
  // `self`. SiblingIndex needs the parent or scene, which are therefore cleared afterwards.
  if (auto* siblings = Siblings()) siblings->erase(siblings->begin() + SiblingIndex());
  _parent = nullptr;
  _scene = nullptr;
}

void SceneObject::Link(SceneObject* parent, Scene* scene) {
  auto self = Self();
  Unlink();
  _parent = parent;
  _scene = scene;
  if (auto* siblings = Siblings()) siblings->push_back(std::move(self));
  InvalidateTransform();
}

void SceneObject::NotifyComponents(void (Component::*hook)()) {
  // A hook may add or remove components.
  for (size_t i = 0; i < _components.size(); ++i) {
    // The reference outlives a hook that destroys its own component, because the graveyard in
    // Lifecycle still owns it.
    Component& component = *_components[i];
    Guarded(&component, [&] { (component.*hook)(); });
  }
}

}  // namespace Pelorix
