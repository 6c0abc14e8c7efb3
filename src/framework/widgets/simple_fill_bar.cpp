/*
 * Shows a value as a label and a bar that runs from 0 to its ratio on real time, or swaps in the
 * full image once the maximum is reached.
 */
#include "framework/widgets/simple_fill_bar.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Pelorix {

namespace {

constexpr float kFillSeconds = 0.25f;

}  // namespace

REGISTER_TYPE(SimpleFillBar);

void SimpleFillBar::Describe(Type<SimpleFillBar>& type) {
  type.Field("_filler", &SimpleFillBar::_filler)
      .Field("_fullImage", &SimpleFillBar::_fullImage)
      .Field("_text", &SimpleFillBar::_text);
}

void SimpleFillBar::SetFillAmout(float currentValue, float maxValue) {
  const std::string label = fmt::format("{} / {}", ToText(currentValue), ToText(maxValue));
  // Leaves before the division below when the maximum is 0; 5 of 5 also ends here, with no tween.
  if (maxValue == 0 || currentValue >= maxValue) return SetFull(label);

  _text->SetText(label);
  DisplayFullBar(false);
  // Emptied here so that the last fill isn't seen before the tween's first step.
  _filler->SetFillAmount(0);
  _animation.Cancel();
  _animation = Tween::Number(Owner(), 0, currentValue / maxValue, kFillSeconds)
                   .TiedTo(this)
                   .SetRealTime()
                   .OnUpdate([this](float ratio) { _filler->SetFillAmount(ratio); });
}

void SimpleFillBar::SetFull(const std::string& text) {
  // A tween left running would go on changing the filler's amount.
  _animation.Cancel();
  DisplayFullBar(true);
  _text->SetText(text);
}

void SimpleFillBar::DisplayFullBar(bool full) {
  _filler->SetEnabled(!full);
  _fullImage->SetEnabled(full);
}

}  // namespace Pelorix
