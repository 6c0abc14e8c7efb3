#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Pelorix {

class Component;
struct Scene;
template <class T>
class Type;

// A node of a scene or a template: a name, a transform, ordered children and components.
class SceneObject final : public Object {
 public:
  // Without a parent it joins the active scene.
  static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = {});
  static void Describe(Type<SceneObject>& type);
  static int LiveCount();
  ~SceneObject() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }
  std::string Path() const override;

  // The wake, enable and disable hooks have run when SetActive returns.
  void SetActive(bool active);
  bool IsActiveSelf() const { return _activeSelf; }
  bool IsActiveInHierarchy() const { return _activeInHierarchy; }

  // At the end of the frame; it can be used until then.
  void Destroy();
  void DestroyAfter(float gameSeconds);
  void DestroyNow();
  void DestroyChildren();
  // Makes this object's root outlive scene loads and unloads.
  void KeepAcrossScenes();

  Ref<SceneObject> Parent() const { return _parent; }
  // It becomes the last child. The local transform is kept unless `keepWorldPose` is set.
  void SetParent(const Ref<SceneObject>& parent, bool keepWorldPose = false);
  bool IsInside(const SceneObject& ancestor) const;  // True for itself too.
  int ChildCount() const { return static_cast<int>(_children.size()); }
  // Empty for an index out of range.
  Ref<SceneObject> Child(int index) const;
  std::vector<Ref<SceneObject>> Children() const;
  // A child by name, or by a path such as "Body/Arm".
  Ref<SceneObject> Find(std::string_view path) const;
  // The first descendant with this name, depth first.
  Ref<SceneObject> FindDescendant(std::string_view name) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

  const Vec3& LocalPosition() const { return _localPosition; }
  const Quat& LocalRotation() const { return _localRotation; }
  const Vec3& LocalScale() const { return _localScale; }
  void SetLocalPosition(const Vec3& position);
  void SetLocalRotation(const Quat& rotation);
  void SetLocalScale(const Vec3& scale);

  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Vec3 WorldScale() const;
  void SetPosition(const Vec3& position);
  void SetRotation(const Quat& rotation);
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  void LookAt(const Vec3& point) { SetRotation(LookRotation(point - Position())); }
  const Mat4& WorldMatrix() const;
  Vec3 ToWorld(const Vec3& localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
  // An axis that is scaled to nothing gives 0.
  Vec3 ToLocal(const Vec3& worldPoint) const;
  // Changes whenever the world transform may have, so that a cache can tell.
  uint32_t TransformVersion() const;

  // On an active object the component has woken and is enabled when this returns.
  template <class T>
  Ref<T> Add() {
    Ref<T> component = new T();
    Attach(component.Get(), true);
    return component;
  }

  // T is a component class, a base class or an interface. Searches go depth first and include this object.
  template <class T>
  Ref<T> Get() const {
    return dynamic_cast<T*>(First(&Is<T>, Search::Self));
  }
  template <class T>
  Ref<T> GetInChildren(bool includeInactive = false) const {
    return dynamic_cast<T*>(First(&Is<T>, includeInactive ? Search::AllBelow : Search::ActiveBelow));
  }
  template <class T>
  Ref<T> GetInParents() const {
    return dynamic_cast<T*>(First(&Is<T>, Search::Above));
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    return Cast<T>(All(&Is<T>, Search::Self));
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const {
    return Cast<T>(All(&Is<T>, includeInactive ? Search::AllBelow : Search::ActiveBelow));
  }

  // For the engine's own walks, which must not change the tree while they go.
  const std::vector<std::shared_ptr<SceneObject>>& RawChildren() const { return _children; }
  const std::vector<std::shared_ptr<Component>>& RawComponents() const { return _components; }
  SceneObject* RawParent() const { return _parent; }

 private:
  friend class Component;
  friend class Lifecycle;
  friend class Scenes;
  friend class TreeBuilder;

  enum class Search { Self, Above, ActiveBelow, AllBelow };
  using Test = bool (*)(const Object& component);

  template <class T>
  static bool Is(const Object& component) {
    return dynamic_cast<const T*>(&component) != nullptr;
  }
  template <class T>
  static std::vector<Ref<T>> Cast(const std::vector<Object*>& components) {
    std::vector<Ref<T>> refs;
    for (Object* component : components) refs.emplace_back(dynamic_cast<T*>(component));
    return refs;
  }

  explicit SceneObject(std::string name);
  Object* First(Test test, Search search) const;
  std::vector<Object*> All(Test test, Search search) const;
  void Collect(Test test, Search search, std::vector<Object*>& found) const;
  // Takes ownership.
  void Attach(Component* component, bool wake);
  std::shared_ptr<SceneObject> Self();
  // The list that owns this object; null for a template's root.
  std::vector<std::shared_ptr<SceneObject>>* Siblings() const;
  Scene* RootScene() const;
  void Unlink();
  void Link(SceneObject* parent, Scene* scene);
  void NotifyComponents(void (Component::*hook)());
  void InvalidateTransform();

  std::string _name;
  std::string _tag;
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _dying = false;

  SceneObject* _parent = nullptr;
  // Set on the roots of a scene only.
  Scene* _scene = nullptr;
  std::vector<std::shared_ptr<SceneObject>> _children;
  std::vector<std::shared_ptr<Component>> _components;

  Vec3 _localPosition{0};
  Quat _localRotation = kNoRotation;
  Vec3 _localScale{1};
  mutable Mat4 _worldMatrix{1};
  mutable bool _worldMatrixStale = true;
  mutable uint32_t _transformVersion = 0;
};

}  // namespace Pelorix
