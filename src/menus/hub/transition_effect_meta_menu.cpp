/*
 * Writes a value from a curve into one property of a page. Apply evaluates the curve through
 * GetValue and then matches the label against the known properties in turn, stopping at the first
 * that fits. Position, scale and rotation are read, changed on one axis and written back. A label
 * that fits none of them changes nothing.
 */
#include "menus/hub/transition_effect_meta_menu.h"

#include "engine/engine.h"
#include "engine/ui/graphic.h"

namespace Pelorix {

namespace {

// Which of `parts` a label such as "color.g" names after its prefix.
std::optional<int> PartOf(std::string_view label, std::string_view prefix, std::string_view parts) {
  // The length check leaves exactly one character after the prefix, so back() is the part's
  // letter. "localRotation.z" with "xyz" gives 2, while "localRotation.xy" gives nothing.
  if (!label.starts_with(prefix) || label.size() != prefix.size() + 1) return std::nullopt;
  const size_t part = parts.find(label.back());
  return part == std::string_view::npos ? std::nullopt : std::optional(static_cast<int>(part));
}

Vec3 With(Vec3 vector, int axis, float value) {
  vector[axis] = value;
  return vector;
}

void SetChannel(Graphic& graphic, int channel, float value) {
  constexpr std::array kChannels{&Color::r, &Color::g, &Color::b, &Color::a};
  // Works on a copy of the colour, so the other three channels keep their values.
  Color color = graphic.GetColor();
  color.*kChannels.at(channel) = value;
  graphic.SetColor(color);
}

}  // namespace

void TransitionEffectMetaMenu::Values::Describe(Type<Values>& type) {
  type.Field("minValue", &Values::minValue)
      .Field("maxValue", &Values::maxValue)
      .Field("minDisplacement", &Values::minDisplacement)
      .Field("maxDisplacement", &Values::maxDisplacement)
      .Field("function", &Values::function);
}

void TransitionEffectMetaMenu::Describe(Type<TransitionEffectMetaMenu>& type) {
  type.Field("label", &TransitionEffectMetaMenu::label)
      .Field("values", &TransitionEffectMetaMenu::values)
      .Field("defaults", &TransitionEffectMetaMenu::defaults);
}

float TransitionEffectMetaMenu::GetValue(float displacement) const {
  // The displacement reaches the curve as it is; the ranges stored in values do not clamp it here.
  return values.function ? values.function->Evaluate(displacement) : 0;
}

void TransitionEffectMetaMenu::Apply(SceneObject& page, float displacement) const {
  const float value = GetValue(displacement);
  if (label == "localPosition.z") return page.SetLocalPosition(With(page.LocalPosition(), 2, value));
  if (const auto axis = PartOf(label, "localScale.", "xy")) {
    return page.SetLocalScale(With(Vec3(Vec2(page.LocalScale()), 0), *axis, value));
  }
  if (const auto axis = PartOf(label, "localRotation.", "xyz")) {
    return page.SetLocalRotation(FromEuler(With(ToEuler(page.LocalRotation()), *axis, value)));
  }
  if (const auto channel = PartOf(label, "color.", "rgba")) {
    // The same value goes to every graphic found, so a fade by "color.a" covers them together.
    for (const auto& graphic : page.GetAllInChildren<Graphic>()) SetChannel(*graphic, *channel, value);
  }
}

}  // namespace Pelorix
