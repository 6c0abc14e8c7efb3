#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Pelorix {

class Text;

// A text that drifts away while it swells and shrinks, and then destroys its object.
class FloatingText : public Component {
 public:
  static void Describe(Type<FloatingText>& type);

  void SetText(const std::string& text);
  void SetTextColor(const Color& color);
  // The start is in the world, and the offset in the space of the text's parent.
  void AnimateText(const Vec3& startPosition, const Vec3& targetOffset, float startScale, float endScale,
                   float middleScale, float duration);

 private:
  Ref<Text> _text;
};

}  // namespace Pelorix
