#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace Pelorix {

class Image;
class Text;

// A bar with a "30 / 100" label, which can glide to a new amount. The newest call always wins, and a total of
// 0 or less fills it. Every int is shown exactly.
class FillBar : public Component {
 public:
  static void Describe(Type<FillBar>& type);

  // At once.
  void SetFill(double current, double total, bool showText = true);
  void SetValues(float fillRatio, const std::string& text);
  // Over 1 / `_animationSpeed` seconds.
  void Fill(double newAmount, double total, bool showText = true);

 private:
  void Show(float fillRatio, const std::string& text);

  Ref<Text> _currencyText;
  Ref<Image> _bar;
  float _animationSpeed = 1;
  bool _moveToZeroBeforeDecreasing = false;

  Tween _animation;
};

}  // namespace Pelorix
