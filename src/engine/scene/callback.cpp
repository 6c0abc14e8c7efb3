/*
 * Binds action names found in content to live objects, then calls them. Read does the lookup and
 * the type checks once, so Call just walks the bindings. An argument travels as an untyped
 * pointer, either to a constant that the binding holds or to what the caller passed, so the checks
 * in Read are what make the types match.
 */
#include "engine/scene/callback.h"

#include "engine/reflect/type.h"
#include "engine/scene/component.h"
#include "engine/scene/object_path.h"

namespace Pelorix {
namespace {

// `call` is "path/Component.Action", or "Component.Action" for the nearest such component.
std::pair<Object*, const ActionInfo*> FindAction(std::string_view call, const ReadContext& context) {
  const size_t dot = call.rfind('.');
  const size_t slash = call.rfind('/');
  const bool hasPath = slash != std::string_view::npos;
  // The dot must come after the last slash, since one before it belongs to the path.
  if (dot == std::string_view::npos || (hasPath && dot < slash)) throw DataError("expected Component.Action");
  // Without a slash, npos + 1 wraps to 0 and the name starts at the beginning. "Yard/Door.Open"
  // has its slash at 4 and its dot at 9, which leaves "Door".
  const std::string_view className = call.substr(slash + 1, dot - (slash + 1));
  const std::string_view actionName = call.substr(dot + 1);

  SceneObject* object = &ObjectPath::Resolve(hasPath ? call.substr(0, slash + 1) : ".", context);
  Object* target = className == "SceneObject" ? object : nullptr;
  // With a path only that object is searched. Without one the search climbs from parent to parent
  // until a component fits.
  for (; object && !target; object = hasPath ? nullptr : object->RawParent()) {
    target = ObjectPath::ComponentNamed(*object, className);
  }
  if (!target) throw DataError(fmt::format("there is no {} for \"{}\"", className, call));

  // Asks the component's actual type for its actions, whatever class name the content used.
  const TypeInfo& info =
      className == "SceneObject" ? TypeOf<SceneObject>() : RegisteredType::Of(typeid(*target)).info();
  const ActionInfo* action = info.FindAction(actionName);
  if (!action) throw DataError(fmt::format("{} has no action \"{}\"", className, actionName));
  return {target, action};
}

}  // namespace

void BoundActions::Call(const void* passedArgument) const {
  for (const Binding& binding : _bindings) {
    Object* target = binding.target.Target();
    // Bindings whose target is gone are passed over.
    if (!target) continue;
    Guarded(target, [&] {
      binding.action->call(*target, binding.constant ? binding.constant.get() : passedArgument);
    });
  }
}

void BoundActions::Read(const Value& value, const ReadContext& context, const std::type_info& passedType) {
  _bindings.clear();
  for (const Value& item : value.Items()) {
    // An item is either the text itself or a map with the text under `call`, and maybe a constant
    // under `with`.
    const auto [target, action] = FindAction((item.IsMap() ? item.At("call") : item).AsText(), context);
    Binding binding{AnyRef(target), action};
    if (const Value* constant = item.Find("with")) {
      if (!action->argumentCodec) item.Fail(action->name + " takes no constant");
      binding.constant = action->makeArgument();
      action->argumentCodec->read(binding.constant.get(), *constant, context);
    } else if (action->argumentType && *action->argumentType != passedType) {
      item.Fail(action->name + " needs its argument: {call: ..., with: ...}");
    }
    _bindings.push_back(std::move(binding));
  }
}

void BoundActions::CopyFrom(const BoundActions& source, const CloneMap& clones) {
  _bindings.clear();
  for (const Binding& original : source._bindings) {
    // The reference holds until the next emplace_back, which may move the vector's contents.
    Binding& binding =
        _bindings.emplace_back(Binding{Codecs::Remap(original.target, clones), original.action});
    if (!original.constant) continue;
    // The copy gets a constant of its own, so it shares none with the source, and the codec
    // receives the clone map for whatever the constant refers to.
    binding.constant = binding.action->makeArgument();
    binding.action->argumentCodec->copy(binding.constant.get(), original.constant.get(), clones);
  }
}

void BoundActions::Check(ContentCheck& check) const {
  for (const Binding& binding : _bindings) {
    if (binding.constant) binding.action->argumentCodec->check(binding.constant.get(), check);
  }
}

}  // namespace Pelorix
