#include "framework/widgets/number_animator.h"

#include "engine/engine.h"
#include "engine/ui/text.h"

namespace Pelorix {

REGISTER_TYPE(NumberAnimator);

void NumberAnimator::Describe(Type<NumberAnimator>& type) {
  type.Field("numberText", &NumberAnimator::_numberText)
      .Field("animationSpeed", &NumberAnimator::_animationSpeed);
}

void NumberAnimator::Animate(float to) {
  if (!Owner().IsActiveInHierarchy()) return SetNumber(to);
  SetNumber(_currentValue);
  _count = Tween::Number(Owner(), _currentValue, to, 1 / _animationSpeed)
               .TiedTo(this)
               .OnUpdate([this](float value) { Show(value); });
}

void NumberAnimator::SetNumber(float to) {
  _count.Cancel();
  Show(to);
}

void NumberAnimator::Show(float value) {
  _currentValue = value;
  _numberText->SetText(ToText(RoundToInt(value)));
}

}  // namespace Pelorix
