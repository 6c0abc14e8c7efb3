#include "framework/widgets/number_animator.h"

#include "engine/engine.h"
#include "engine/ui/text.h"

namespace Pelorix {

REGISTER_TYPE(NumberAnimator);

void NumberAnimator::Describe(Type<NumberAnimator>& type) {
  type.Field("numberText", &NumberAnimator::_numberText)
      .Field("animationSpeed", &NumberAnimator::_animationSpeed);
}

void NumberAnimator::Animate(double to) {
  if (!Owner().IsActiveInHierarchy()) return SetNumber(to);
  const double from = _currentValue;
  SetNumber(from);
  // A float tween would round amounts above 2^24, so it only says how far the count has come.
  _count = Tween::Number(Owner(), 0, 1, 1 / _animationSpeed)
               .TiedTo(this)
               .OnUpdate([this, from, to](float progress) { Show(from + (to - from) * progress); })
               .OnComplete([this, to] { Show(to); });
}

void NumberAnimator::SetNumber(double to) {
  _count.Cancel();
  Show(to);
}

void NumberAnimator::Show(double value) {
  _currentValue = value;
  _numberText->SetText(ToText(RoundToInt(value)));
}

}  // namespace Pelorix
