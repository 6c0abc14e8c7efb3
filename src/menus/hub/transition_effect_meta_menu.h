#pragma once

#include <optional>
#include <string>

#include "engine/animation/curve.h"

namespace Pelorix {

class SceneObject;
template <class T>
class Type;

// Drives one property of each of the pager's pages by the page's distance from the centre.
struct TransitionEffectMetaMenu {
  // The curve, and the ranges within which it is authored.
  struct Values {
    static void Describe(Type<Values>& type);

    float minValue = 0;
    float maxValue = 0;
    float minDisplacement = 0;
    float maxDisplacement = 0;
    std::optional<Curve> function;
  };

  TransitionEffectMetaMenu() = default;
  TransitionEffectMetaMenu(std::string property, const Values& initial)
      : label(std::move(property)), values(initial), defaults(initial) {}

  static void Describe(Type<TransitionEffectMetaMenu>& type);

  void SetDefaultValues(const Values& defaultValues) { defaults = defaultValues; }
  void Reset() { values = defaults; }
  // 0 without a curve.
  float GetValue(float displacement) const;
  void Apply(SceneObject& page, float displacement) const;

  // "localPosition.z", "localScale.x" or ".y", "localRotation.x" to ".z", or "color.r" to ".a".
  std::string label;
  Values values;
  Values defaults;
};

}  // namespace Pelorix
