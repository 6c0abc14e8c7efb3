#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace Pelorix {

class Image;
class Text;

// A bar that fills up from empty whenever it is set, and shows another image once it is full.
class SimpleFillBar : public Component {
 public:
  static void Describe(Type<SimpleFillBar>& type);

  // A maximum of 0 counts as full.
  void SetFillAmout(float currentValue, float maxValue);
  void SetFull(const std::string& text);
  void DisplayFullBar(bool full);

 private:
  Ref<Image> _filler;
  Ref<Image> _fullImage;
  Ref<Text> _text;

  Tween _animation;
};

}  // namespace Pelorix
