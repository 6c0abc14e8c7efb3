#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace Pelorix {

class Text;

// A whole number that counts to its new value. The newest call always wins.
class NumberAnimator : public Component {
 public:
  static void Describe(Type<NumberAnimator>& type);

  // Over 1 / `animationSpeed` seconds, however far it is; at once on an inactive object.
  void Animate(float to);
  void SetNumber(float to);

 private:
  void Show(float value);

  Ref<Text> _numberText;
  float _animationSpeed = 1;

  float _currentValue = 0;
  Tween _count;
};

}  // namespace Pelorix
