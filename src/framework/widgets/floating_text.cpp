/*
 * Places a text in the world and runs one move and two scale tweens on it, the last of which
 * destroys the owner.
 */
#include "framework/widgets/floating_text.h"

#include "engine/animation/tween.h"
#include "engine/engine.h"
#include "engine/ui/text.h"

namespace Pelorix {

REGISTER_TYPE(FloatingText);

void FloatingText::Describe(Type<FloatingText>& type) { type.Field("_text", &FloatingText::_text); }

void FloatingText::SetText(const std::string& text) { _text->SetText(text); }

void FloatingText::SetTextColor(const Color& color) { _text->SetColor(color); }

void FloatingText::AnimateText(const Vec3& startPosition, const Vec3& targetOffset, float startScale,
                               float endScale, float middleScale, float duration) {
  SceneObject& label = _text->Owner();
  const float half = duration / 2;
  Owner().SetPosition(startPosition);
  label.SetLocalScale(Vec3(startScale));
  Tween::MoveLocal(label, label.LocalPosition() + targetOffset, duration);
  Tween::Scale(label, Vec3(middleScale), half);
  // Waits for the first scale to end, so that the two don't pull at the label at once: with a
  // duration of 1 it has the middle scale at 0.5 and the end scale at 1, when the move ends too.
  Tween::Scale(label, Vec3(endScale), half).SetDelay(half).TiedTo(this).OnComplete([this] {
    Owner().Destroy();
  });
}

}  // namespace Pelorix
