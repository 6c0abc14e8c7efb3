/*
 * Moves two sets of curtains apart by shifting their anchors sideways.
 */
#include "duels/screens/curtains.h"

#include "engine/ui/ui_rect.h"

namespace Pelorix {
namespace {

void Slide(const Curtains& curtains, float step) {
  const Vec2 shift(step, 0);
  for (const Ref<UiRect>& curtain : curtains) {
    // Both anchors move alike, which keeps the width: 0 to 0.5 shifted by -0.1 becomes -0.1 to
    // 0.4.
    curtain->SetAnchors(curtain->AnchorMin() + shift, curtain->AnchorMax() + shift);
  }
}

}  // namespace

float PartCurtains(const Curtains& left, const Curtains& right, float step) {
  Slide(left, -step);
  Slide(right, step);
  // Tells the caller how far the left side has come; that set must not be empty, or at() throws.
  return left.at(0)->AnchorMin().x;
}

}  // namespace Pelorix
