/*
 * Finds the objects and components that content refers to by path. A path beginning with "$" first
 * looks a name up outward from the base object, one beginning with "/" starts at the top, and any
 * other starts at the base; Walk then follows the remaining steps child by child. ReadRef splits a
 * reference at its colons into path, class name and index. Without a class it takes the object
 * itself if that fits the wanted type, or else the first component that does.
 */
#include "engine/scene/object_path.h"

#include "engine/core/format.h"
#include "engine/reflect/codec.h"
#include "engine/scene/component.h"

namespace Pelorix {
namespace {

using Objects = std::vector<std::shared_ptr<SceneObject>>;

void CollectNamed(const Objects& objects, std::string_view name, std::vector<SceneObject*>& found) {
  for (const auto& object : objects) {
    if (object->Name() == name) found.push_back(object.get());
    CollectNamed(object->RawChildren(), name, found);
  }
}

// Null when none of the objects or their descendants has the name.
SceneObject* OnlyNamed(const Objects& objects, std::string_view name) {
  std::vector<SceneObject*> found;
  CollectNamed(objects, name, found);
  if (found.size() > 1) {
    throw DataError(fmt::format("\"{}\" could be {} or {}", name, found.at(0)->Path(), found.at(1)->Path()));
  }
  return found.empty() ? nullptr : found.front();
}

// Widens the search one ancestor at a time and stops at the first scope that has the name, so a
// single "Door" below the base wins over others further away. Two within the same scope are an
// error. Descendants are tried before the scope itself, and the scene's roots come last.
SceneObject* NearestNamed(std::string_view name, const ReadContext& context) {
  for (SceneObject* scope = context.base; scope; scope = scope->RawParent()) {
    if (SceneObject* found = OnlyNamed(scope->RawChildren(), name)) return found;
    if (scope->Name() == name) return scope;
  }
  return context.sceneRoots ? OnlyNamed(*context.sceneRoots, name) : nullptr;
}

// Takes the first name off a path.
std::string_view TakeStep(std::string_view& path) {
  const std::string_view step = path.substr(0, path.find('/'));
  // The step and its slash go: "Body/Arm" loses 5 characters and leaves "Arm". The last step has
  // no slash, so the minimum keeps the cut within the text.
  path.remove_prefix(std::min(step.size() + 1, path.size()));
  return step;
}

// `from` may be null: in a scene that is the place above the top-level objects.
SceneObject* Walk(SceneObject* from, std::string_view path, const ReadContext& context) {
  while (!path.empty()) {
    const std::string_view step = TakeStep(path);
    if (step == ".") continue;
    if (step == "..") {
      if (!from) return nullptr;
      // Going up from a top-level object gives null, from which the next name is sought among the
      // scene's roots: "../Lamp" finds a neighbouring root. In a template that step fails.
      from = from->RawParent();
      continue;
    }
    const Objects* children = from ? &from->RawChildren() : context.sceneRoots;
    if (!children) return nullptr;
    const auto child = std::ranges::find(*children, step, &SceneObject::Name);
    if (child == children->end()) return nullptr;
    from = child->get();
  }
  return from;
}

SceneObject* TryResolve(std::string_view path, const ReadContext& context) {
  if (path.starts_with('$')) {
    SceneObject* named = NearestNamed(TakeStep(path).substr(1), context);
    return named ? Walk(named, path, context) : nullptr;
  }
  if (!path.starts_with('/')) return Walk(context.base, path, context);
  SceneObject* root = context.base;
  while (root->RawParent()) root = root->RawParent();
  // In a scene the first name after the slash is a root. In a template the walk starts at its
  // root, so the first name is one of the root's children.
  return Walk(context.sceneRoots ? nullptr : root, path.substr(1), context);
}

}  // namespace

SceneObject& ObjectPath::Resolve(std::string_view path, const ReadContext& context) {
  if (!context.base) throw DataError("only a scene or a template can refer to an object");
  if (SceneObject* object = TryResolve(path, context)) return *object;
  throw DataError(fmt::format("there is no \"{}\" seen from {}", path, context.base->Path()));
}

SceneObject& ObjectPath::Below(SceneObject& object, std::string_view path) {
  // A direct path wins, so "Arm" means the child of that name even if deeper objects share it. The
  // search for a unique descendant begins just when this walk fails.
  if (SceneObject* found = Walk(&object, path, {})) return *found;
  std::string_view rest = path.substr(path.starts_with('$') ? 1 : 0);
  SceneObject* named = OnlyNamed(object.RawChildren(), TakeStep(rest));
  if (SceneObject* found = named ? Walk(named, rest, {}) : nullptr) return *found;
  throw DataError(fmt::format("there is no \"{}\" below {}", path, object.Path()));
}

Component* ObjectPath::ComponentNamed(const SceneObject& object, std::string_view className, int index) {
  const RegisteredType* type = RegisteredType::Find(className);
  for (const auto& owned : object.RawComponents()) {
    Component& component = *owned;
    // Only the exact class counts, not one derived from it. The index drops at each match, so
    // index 1 passes over the first and returns the second; a negative one finds nothing.
    if (type && typeid(component) == type->type && index-- == 0) return &component;
  }
  return nullptr;
}

AnyRef Codecs::ReadRef(const Value& value, const ReadContext& context, const std::type_info& type,
                       ObjectTest matches) {
  if (value.IsNull()) return {};
  const std::vector<std::string> pieces = Split(value.AsText(), ':');
  SceneObject& object = ObjectPath::Resolve(pieces.front(), context);
  if (pieces.size() > 1) {
    // A missing index means the first such component. One that is not a number becomes -1, which
    // matches nothing and so ends in the error below.
    const auto index = static_cast<int>(pieces.size() > 2 ? ParseInteger(pieces.at(2)).value_or(-1) : 0);
    Component* component = ObjectPath::ComponentNamed(object, pieces.at(1), index);
    if (component && matches(*component)) return AnyRef(component);
    value.Fail(fmt::format("\"{}\" is no {}", value.AsText(), TypeName(type)));
  }
  if (matches(object)) return AnyRef(&object);
  for (const auto& component : object.RawComponents()) {
    if (matches(*component)) return AnyRef(component.get());
  }
  value.Fail(fmt::format("{} has no {}", object.Path(), TypeName(type)));
}

}  // namespace Pelorix
