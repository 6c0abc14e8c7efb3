#pragma once

#include <string>

#include "engine/reflect/codec.h"
#include "engine/scene/scene_object.h"

namespace Pelorix {

// Names a tree of objects under content/templates ("popups/reward"). It is read when first used.
class Template {
 public:
  Template() = default;
  explicit Template(std::string name) : _name(std::move(name)) {}

  const std::string& Name() const { return _name; }
  explicit operator bool() const { return !_name.empty(); }
  bool operator==(const Template&) const = default;

  // The original that copies are made from: in no scene and never awake. Throws when there is none.
  SceneObject& Root() const;

 private:
  std::string _name;
};

// Makes a copy, named "<name>(Clone)", with its inner references pointing at the copy's own parts. It keeps
// the original's local transform, and without a parent joins the active scene. If it is active, its
// components have woken and are enabled when this returns.
Ref<SceneObject> Instantiate(const SceneObject& original, const Ref<SceneObject>& parent = {});
Ref<SceneObject> Instantiate(const Template& original, const Ref<SceneObject>& parent = {});
// The same at a world pose, which is set before any hook runs.
Ref<SceneObject> Instantiate(const SceneObject& original, const Vec3& position, const Quat& rotation,
                             const Ref<SceneObject>& parent = {});
Ref<SceneObject> Instantiate(const Template& original, const Vec3& position, const Quat& rotation,
                             const Ref<SceneObject>& parent = {});

template <>
struct Coder<Template> : PlainCoder<Template> {
  static void Read(Template& target, const Value& value, const ReadContext& context);
  static Value Write(const Template& source, const JsonOptions&) { return source.Name(); }
  static void Check(const Template& source, ContentCheck& check);
  static bool IsUnset(const Template& source) { return !source; }
};

}  // namespace Pelorix
