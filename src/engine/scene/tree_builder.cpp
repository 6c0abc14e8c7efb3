/*
 * Builds trees of scene objects from YAML, clones such trees and places them under a parent or in
 * the active scene. Reading and cloning both make all objects and components first and fill in
 * component fields afterwards, so that a field can refer to any part of the tree. While reading,
 * those fields collect in _pending, and ReadPendingFields has to run once building is over.
 * Attempt logs an error where it occurs, and the rest of the tree is still built.
 */
#include "engine/scene/tree_builder.h"

#include <cctype>

#include "engine/core/format.h"
#include "engine/reflect/content.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/object_path.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace Pelorix {
namespace {

bool IsClassName(const std::string& key) {
  // The case of the first letter alone tells a component from a property: "Mover" is a class,
  // "scale" is not. The cast is needed because std::isupper is undefined for negative values,
  // which a plain char can have.
  return !key.empty() && std::isupper(static_cast<unsigned char>(key.front()));
}

void SetProperty(SceneObject& object, const std::string& key, const Value& value) {
  if (key == "name") return object.SetName(value.AsText());
  if (key == "tag") return object.SetTag(value.AsText());
  if (key == "layer") return object.SetLayer(LayerMask::ReadLayer(value));
  if (key == "position") return object.SetLocalPosition(FromValue<Vec3>(value));
  if (key == "rotation") return object.SetLocalRotation(FromValue<Quat>(value));
  if (key == "scale") return object.SetLocalScale(FromValue<Vec3>(value));
  value.Fail(fmt::format("an object has no \"{}\"", key));
}

}  // namespace

// Nested calls limit the damage: the innermost one catches the error, so a bad value costs only
// its own step. Exceptions outside these two types pass through.
template <class Step>
void TreeBuilder::Attempt(const Value& value, Step step) const {
  try {
    step();
  } catch (const DataError& error) {
    // An error that knows its line keeps it; a line of 0 is replaced by that of the value at hand.
    Log::Write(LogLevel::Fault,
               Content::Locate(_file, DataError(error.what(), error.line ? error.line : value.Line())));
  } catch (const EngineError& error) {
    Log::Write(LogLevel::Fault, Content::Locate(_file, DataError(error.what(), value.Line())));
  }
}

TreeBuilder::Tree TreeBuilder::ReadTemplate(const std::string& file) {
  // The pending fields point into this value, so it has to outlive ReadPendingFields.
  const Value node = Content::ReadYaml(file);
  TreeBuilder builder(file);
  Tree tree;
  builder.Attempt(node, [&] { tree = builder.Build(node); });
  // The tree is null only if Build itself threw. Errors in single properties or children are
  // caught further down and leave a tree that can be used.
  if (!tree) throw EngineError(fmt::format("content/{} is unusable", file));
  builder.ReadPendingFields(nullptr);
  return tree;
}

std::vector<TreeBuilder::Tree> TreeBuilder::ReadScene(const std::string& file) {
  return BuildScene(Content::ReadYaml(file), file);
}

std::vector<TreeBuilder::Tree> TreeBuilder::BuildScene(const Value& objects, const std::string& file) {
  TreeBuilder builder(file);
  std::vector<Tree> roots;
  // The outer attempt covers a value whose items cannot be listed, the inner one a single bad
  // root, which is left out while the others stay.
  builder.Attempt(objects, [&] {
    for (const Value& node : objects.Items())
      builder.Attempt(node, [&] { roots.push_back(builder.Build(node)); });
  });
  // Runs when all roots exist, so that a field can refer to an object in a root further down the
  // file.
  builder.ReadPendingFields(&roots);
  return roots;
}

TreeBuilder::Tree TreeBuilder::Build(const Value& node) {
  const auto& members = node.Members();
  // With "use" the object starts as a clone of a finished template, and the other keys of this
  // node then change that clone.
  const Value* used = node.Find("use");
  const Tree object =
      used ? Clone(Template(used->AsText()).Root()) : Tree(new SceneObject(node.At("name").AsText()));

  for (const auto& [key, value] : members) {
    if (key == "use" || key == "under" || key == "children") continue;
    Attempt(value, [&] {
      if (key != "set") return Apply(*object, key, value, *object);
      for (const auto& change : value.Members())
        Attempt(change.value, [&] { Override(*object, change.key, change.value); });
    });
  }
  // Children come last wherever they stand in the file, so "set" reaches the parts that the
  // template brought and not the children added here.
  if (const Value* children = node.Find("children")) {
    Attempt(*children, [&] {
      for (const Value& child : children->Items()) Attempt(child, [&] { AddChild(*object, child); });
    });
  }
  return object;
}

void TreeBuilder::AddChild(SceneObject& parent, const Value& node) {
  const Value* under = node.Find("under");
  // Found before the child is built. If a bad path threw after Build, the child would be dropped
  // while _pending still pointed at its components.
  SceneObject& place = under ? ObjectPath::Below(parent, under->AsText()) : parent;
  Build(node)->Link(&place, nullptr);
}

void TreeBuilder::Apply(SceneObject& object, const std::string& key, const Value& value, SceneObject& base) {
  if (IsClassName(key)) {
    // The component is made now and only its fields wait, so that other fields can already refer
    // to it.
    _pending.push_back({&FindOrAddComponent(object, key), &value, "", &base});
  } else if (key == "components") {
    // Each entry adds a component, even if the object has one of that class. A class name used
    // directly as a key changes the existing one instead.
    for (const Value& item : value.Items()) {
      for (const auto& [className, fields] : item.Members()) {
        _pending.push_back({&AddComponent(object, className), &fields, "", &base});
      }
    }
  } else if (key == "active") {
    object._activeSelf = value.AsBool();
  } else {
    SetProperty(object, key, value);
  }
}

// `key` is "Child", "Child.property", "Child.Component", "Child.Component.field" or "Component.field".
void TreeBuilder::Override(SceneObject& object, const std::string& key, const Value& value) {
  std::vector<std::string> pieces = Split(key, '.');
  // Two pieces can mean a child's property or a field of the object's own component. If there is a
  // Mover component and no descendant of that name, "Mover.speed" becomes ".", "Mover", "speed". A
  // descendant with the same name wins.
  const bool onSelf = pieces.size() == 2 && !IsClassName(pieces.back()) &&
                      !object.FindDescendant(pieces.front()) &&
                      ObjectPath::ComponentNamed(object, pieces.front());
  if (onSelf) pieces.insert(pieces.begin(), ".");
  SceneObject& target = ObjectPath::Below(object, pieces.front());

  if (pieces.size() == 1) {
    // The base stays `object`, where the override was written, though the change lands on
    // `target`.
    for (const auto& member : value.Members()) Apply(target, member.key, member.value, object);
  } else if (pieces.size() == 2) {
    Apply(target, pieces.back(), value, object);
  } else if (pieces.size() == 3) {
    // "Lid.Mover.speed" queues the field "speed" for the Mover on Lid, which is added if Lid has
    // none.
    _pending.push_back({&FindOrAddComponent(target, pieces.at(1)), &value, pieces.back(), &object});
  } else {
    value.Fail(fmt::format("expected Child.Component.field, not \"{}\"", key));
  }
}

Component& TreeBuilder::AddComponent(SceneObject& object, const std::string& className) {
  const RegisteredType* type = RegisteredType::Find(className);
  // A registered type that cannot make a component is refused like an unknown name.
  if (!type || !type->newComponent) throw DataError("there is no component class " + className);
  object.Attach(type->newComponent(), false);
  // Relies on Attach putting the new component at the end.
  return *object._components.back();
}

Component& TreeBuilder::FindOrAddComponent(SceneObject& object, const std::string& className) {
  Component* existing = ObjectPath::ComponentNamed(object, className);
  return existing ? *existing : AddComponent(object, className);
}

void TreeBuilder::ReadPendingFields(const std::vector<Tree>* sceneRoots) {
  ReadContext context{.file = _file, .sceneRoots = sceneRoots};
  // Goes in the order of queueing, so when two entries set the same field, the later one is what
  // remains.
  for (const PendingFields& pending : _pending) {
    Component& component = *pending.component;
    context.base = pending.base;
    const auto read = [&](const std::string& field, const Value& value) {
      Attempt(value, [&] {
        if (field == "enabled") return component.SetEnabled(value.AsBool());
        // The type is looked up by the component's real class, and the cast to void gives the
        // start of that whole object, which need not be where its Component part lies.
        RegisteredType::Of(typeid(component))
            .info()
            .ReadField(dynamic_cast<void*>(&component), field, value, context);
      });
    };
    Attempt(*pending.value, [&] {
      // An entry with a field name takes the whole value for that field; otherwise the value is a
      // map of fields.
      if (!pending.field.empty()) return read(pending.field, *pending.value);
      for (const auto& member : pending.value->Members()) read(member.key, member.value);
    });
  }
}

TreeBuilder::Tree TreeBuilder::Clone(const SceneObject& original) {
  // Maps each original object and component to its clone. It has to be complete before fields are
  // copied, since a field may refer to a part that is cloned later.
  CloneMap clones;
  Tree tree = CloneStructure(original, clones);
  CloneFields(original, clones);
  return tree;
}

TreeBuilder::Tree TreeBuilder::CloneStructure(const SceneObject& original, CloneMap& clones) {
  Tree object(new SceneObject(original._name));
  object->_tag = original._tag;
  object->_layer = original._layer;
  object->_activeSelf = original._activeSelf;
  object->_localPosition = original._localPosition;
  object->_localRotation = original._localRotation;
  object->_localScale = original._localScale;
  clones.emplace(&original, object.get());

  for (const auto& owned : original._components) {
    const Component& component = *owned;
    // typeid sees through the reference to the real class, so a derived component is cloned as
    // what it is.
    Component* clone = RegisteredType::Of(typeid(component)).newComponent();
    clone->_enabled = component._enabled;
    object->Attach(clone, false);
    clones.emplace(&component, clone);
  }
  for (const auto& child : original._children) CloneStructure(*child, clones)->Link(object.get(), nullptr);
  return object;
}

void TreeBuilder::CloneFields(const SceneObject& original, const CloneMap& clones) {
  for (const auto& owned : original._components) {
    const Component& component = *owned;
    // The lookup in `clones` cannot miss, because CloneStructure has entered every component of
    // this same tree.
    RegisteredType::Of(typeid(component))
        .info()
        .Copy(dynamic_cast<void*>(clones.at(&component)), dynamic_cast<const void*>(&component), clones);
  }
  for (const auto& child : original._children) CloneFields(*child, clones);
}

void TreeBuilder::Place(const Tree& tree, const Ref<SceneObject>& parent,
                        const std::optional<Pose>& worldPose) {
  // Exactly one of the two is given: under a parent the tree gets no scene of its own, and without
  // one it becomes a root of the active scene.
  tree->Link(parent.Get(), parent ? nullptr : &Scenes::Active());
  // Before the pose is set, since a component may place its object within its parent.
  Lifecycle::AnnounceParents(*tree);
  if (worldPose) {
    tree->SetPosition(worldPose->position);
    tree->SetRotation(worldPose->rotation);
  }
  // Comes after the pose, so that components which wake here find their object in its final place.
  Lifecycle::Refresh({tree.get()});
  // The parent hears of the child only after the child has been refreshed.
  if (parent) parent->NotifyComponents(&Component::ChildrenChanged);
}

}  // namespace Pelorix
