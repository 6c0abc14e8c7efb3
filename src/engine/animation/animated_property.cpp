/*
 * Turns a name on an object into a pair of functions that read and write it. Plain names go
 * through a table of finders, and fields of a component through its type's description, which
 * gives the place in memory to copy to and from. The finders for position, rotation and scale take
 * the resting pose when they run, so finding one again in the middle of an animation would take
 * the moved pose for the resting one.
 */
#include "engine/animation/animated_property.h"

#include <cstring>

#include "engine/reflect/type_info.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace Pelorix {
namespace {

using Found = std::optional<AnimatedProperty>;

// A missing target gives no property. The target is tested again on each call, so a property may
// outlive it and then reads as 0. A reader that returns one number fills all four.
template <class T, class Read, class Write>
Found Through(Ref<T> target, Read read, Write write) {
  if (!target) return std::nullopt;
  return AnimatedProperty{[=] { return target ? Vec4(read(*target)) : Vec4(0); },
                          [=](const Vec4& value) mutable {
                            // The function is mutable because a writer may keep state between
                            // calls, as the one for position does.
                            if (target) write(*target, value);
                          }};
}

Found Position(const Ref<SceneObject>& object) {
  // With a rest of 100 and an offset of 10 this writes 110. If a layout then moves the object to
  // 130, the rest becomes 120 and the same offset writes 130.
  auto write = [rest = object->LocalPosition(), written = object->LocalPosition()](
                   SceneObject& moved, const Vec4& offset) mutable {
    // A layout may have moved the object since, and its resting place goes along.
    rest += moved.LocalPosition() - written;
    written = rest + Vec3(offset);
    moved.SetLocalPosition(written);
  };
  return Through(object, [](SceneObject&) { return 0.0f; }, write);
}

Found Rotation(const Ref<SceneObject>& object) {
  // The rest stays as it was found, so a turn made by other code in between is overwritten by the
  // next write.
  auto write = [rest = object->LocalRotation()](SceneObject& turned, const Vec4& degrees) {
    turned.SetLocalRotation(rest * FromEuler(degrees));
  };
  return Through(object, [](SceneObject&) { return 0.0f; }, write);
}

Found Scale(const Ref<SceneObject>& object) {
  auto write = [rest = object->LocalScale()](SceneObject& scaled, const Vec4& factor) {
    scaled.SetLocalScale(rest * Vec3(factor));
  };
  return Through(object, [](SceneObject&) { return 1.0f; }, write);
}

Found Active(const Ref<SceneObject>& object) {
  // This reads the object's own switch, whatever its parents' are. Any number but 0 switches it
  // on, so 0.1 does too.
  return Through(
      object, [](SceneObject& switched) { return float(switched.IsActiveSelf()); },
      [](SceneObject& switched, const Vec4& on) { switched.SetActive(on.x != 0); });
}

Found Alpha(const Ref<SceneObject>& object) {
  auto write = [](auto& faded, const Vec4& alpha) { faded.SetAlpha(alpha.x); };
  // A CanvasGroup goes before a graphic on the same object. With neither, there is no property.
  if (const auto group = object->Get<CanvasGroup>()) {
    return Through(group, [](CanvasGroup& faded) { return faded.Alpha(); }, write);
  }
  return Through(object->Get<Graphic>(), [](Graphic& faded) { return faded.GetColor().a; }, write);
}

Found GraphicColor(const Ref<SceneObject>& object) {
  return Through(
      object->Get<Graphic>(), [](Graphic& graphic) { return ColorNumbers(graphic.GetColor()); },
      [](Graphic& graphic, const Vec4& color) { graphic.SetColor({color.r, color.g, color.b, color.a}); });
}

Found FillAmount(const Ref<SceneObject>& object) {
  return Through(
      object->Get<Image>(), [](Image& image) { return image.FillAmount(); },
      [](Image& image, const Vec4& amount) { image.SetFillAmount(amount.x); });
}

// What must be set through a method to take effect. Add any other such property here.
constexpr std::pair<std::string_view, Found (*)(const Ref<SceneObject>&)> kNamedProperties[] = {
    {"position", Position}, {"rotation", Rotation},  {"scale", Scale},           {"active", Active},
    {"alpha", Alpha},       {"color", GraphicColor}, {"fillAmount", FillAmount},
};

// 0 for a type that is not made of floats.
size_t FloatBytesOf(const std::type_info& type) {
  if (type == typeid(float)) return sizeof(float);
  if (type == typeid(Vec2)) return sizeof(Vec2);
  if (type == typeid(Vec3)) return sizeof(Vec3);
  return type == typeid(Vec4) || type == typeid(Color) ? sizeof(Vec4) : 0;
}

Found DescribedField(Component& component, const TypeInfo& info, const std::string& name) {
  const auto field = std::ranges::find(info.fields, name, &FieldInfo::name);
  // A field that is unknown, has no codec or is not made of floats ends up with 0 bytes and is
  // refused.
  const size_t bytes = field != info.fields.end() && field->codec ? FloatBytesOf(field->codec->type) : 0;
  if (bytes == 0) return std::nullopt;
  // The offset counts from the start of the whole object, which the cast to void* finds even where
  // the Component part does not lie first.
  char* address = static_cast<char*>(dynamic_cast<void*>(&component)) + field->offset;
  auto read = [=](Component&) {
    // Numbers that the field lacks stay 0: a Vec2 of (3, 4) reads as (3, 4, 0, 0).
    Vec4 value(0);
    std::memcpy(&value.x, address, bytes);
    return value;
  };
  return Through(Ref<Component>(component), read,
                 [=](Component&, const Vec4& value) { std::memcpy(address, &value.x, bytes); });
}

}  // namespace

Found AnimatedProperty::Find(SceneObject& object, const std::string& component, const std::string& name) {
  if (component.empty()) {
    for (const auto& [knownName, find] : kNamedProperties) {
      if (knownName == name) return find(object);
    }
    return std::nullopt;
  }
  const RegisteredType* type = RegisteredType::Find(component);
  for (const auto& candidate : object.RawComponents()) {
    Component& found = *candidate;
    // The type must match exactly, so a component of a derived type is passed over. The first
    // match settles it, even if it has no such field.
    if (type && typeid(found) == type->type) return DescribedField(found, type->info(), name);
  }
  return std::nullopt;
}

}  // namespace Pelorix
