/*
 * Turns an amount and a total into a fill ratio and a label and sends both through Show, at once
 * or on each step of a tween, and cancels the tween still running so that it can't overwrite a
 * newer value.
 */
#include "framework/widgets/fill_bar.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Pelorix {

namespace {

// In whole per cent.
float FillRatio(double amount, double total) {
  // 334 of 1000 gives 33 per cent, so 0.33.
  return total > 0 ? static_cast<float>(RoundToInt(amount / total * 100.0)) / 100 : 1;
}

std::string Label(int amount, int total, bool shown) {
  return shown ? fmt::format("{} / {}", amount, total) : "";
}

}  // namespace

REGISTER_TYPE(FillBar);

void FillBar::Describe(Type<FillBar>& type) {
  type.Field("_currencyText", &FillBar::_currencyText)
      .Field("_bar", &FillBar::_bar)
      .Field("_animationSpeed", &FillBar::_animationSpeed)
      .Field("_moveToZeroBeforeDecreasing", &FillBar::_moveToZeroBeforeDecreasing);
}

void FillBar::SetFill(double current, double total, bool showText) {
  SetValues(FillRatio(current, total), Label(TruncateToInt(current), TruncateToInt(total), showText));
}

void FillBar::SetValues(float fillRatio, const std::string& text) {
  _animation.Cancel();
  Show(fillRatio, text);
}

void FillBar::Fill(double newAmount, double total, bool showText) {
  const float end = FillRatio(newAmount, total);
  const float start = _moveToZeroBeforeDecreasing && end < _bar->FillAmount() ? 0 : _bar->FillAmount();
  auto show = [=, this](float ratio, double amount) {
    Show(ratio, Label(RoundToInt(amount), RoundToInt(total), showText));
  };
  // The cap holds the label on the way down: from 80 to 30 of 100 it reads 30 from the first step,
  // while the bar still shrinks.
  auto step = [=](float ratio) { show(ratio, std::min(double(Clamp01(ratio)) * total, newAmount)); };

  step(start);
  _animation.Cancel();
  _animation = Tween::Number(Owner(), start, end, 1 / _animationSpeed).TiedTo(this).OnUpdate(step);
  // The rounded ratio can miss the amount: for 334 of 1000 the last step reads 330, and this puts
  // 334.
  _animation.OnComplete([=] { show(end, newAmount); });
}

void FillBar::Show(float fillRatio, const std::string& text) {
  _bar->SetFillAmount(fillRatio);
  _currencyText->SetText(text);
}

}  // namespace Pelorix
