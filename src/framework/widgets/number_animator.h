#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace Pelorix {

class Text;

// A whole number that counts to its new value. The newest call always wins. Every int is shown exactly.
class NumberAnimator : public Component {
 public:
  static void Describe(Type<NumberAnimator>& type);

  // Over 1 / `animationSpeed` seconds, however far it is; at once on an inactive object.
  void Animate(double to);
  void SetNumber(double to);

 private:
  void Show(double value);

  Ref<Text> _numberText;
  float _animationSpeed = 1;

  double _currentValue = 0;
  Tween _count;
};

}  // namespace Pelorix
