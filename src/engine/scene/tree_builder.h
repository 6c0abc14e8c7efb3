#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/type_info.h"
#include "engine/scene/scene_object.h"

namespace Pelorix {

// Makes trees of objects from content, or from another tree. A new tree is in no scene and has run no hook.
// A mistake in one field or object is logged as a fault and costs only that; an unreadable file throws.
class TreeBuilder {
 public:
  using Tree = std::shared_ptr<SceneObject>;
  struct Pose {
    Vec3 position;
    Quat rotation;
  };

  static Tree ReadTemplate(const std::string& file);
  static std::vector<Tree> ReadScene(const std::string& file);
  // `file` is what error messages call it.
  static std::vector<Tree> BuildScene(const Value& objects, const std::string& file);
  static Tree Clone(const SceneObject& original);

  // Puts a new tree under its parent, or into the active scene, and brings it to life.
  static void Place(const Tree& tree, const Ref<SceneObject>& parent,
                    const std::optional<Pose>& worldPose = {});

 private:
  // Fields are read once every object and component that they might refer to exists.
  struct PendingFields {
    Component* component;
    const Value* value;
    // Empty when `value` is a map of fields.
    std::string field;
    SceneObject* base;
  };

  explicit TreeBuilder(std::string file) : _file(std::move(file)) {}
  Tree Build(const Value& node);
  void AddChild(SceneObject& parent, const Value& node);
  void Apply(SceneObject& object, const std::string& key, const Value& value, SceneObject& base);
  void Override(SceneObject& object, const std::string& key, const Value& value);
  Component& AddComponent(SceneObject& object, const std::string& className);
  Component& FindOrAddComponent(SceneObject& object, const std::string& className);
  void ReadPendingFields(const std::vector<Tree>* sceneRoots);
  template <class Step>
  void Attempt(const Value& value, Step step) const;

  static Tree CloneStructure(const SceneObject& original, CloneMap& clones);
  static void CloneFields(const SceneObject& original, const CloneMap& clones);

  std::string _file;
  std::vector<PendingFields> _pending;
};

}  // namespace Pelorix
