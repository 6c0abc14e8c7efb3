#pragma once

#include "engine/core/shared.h"
#include "engine/scene/component.h"

namespace Pelorix {

class Sprite;
class Text;

// The line in the league's table below the places that move up, or above those that move down.
class PromotionArea : public Component {
 public:
  static void Describe(Type<PromotionArea>& type);

  void SetAsPromotionArea();
  void SetAsDemotionArea();

 private:
  // On every child that has an image.
  void ShowArrows(const Shared<Sprite>& arrow) const;

  Ref<Text> _areaText;
  Shared<Sprite> _promotionArrow;
  Shared<Sprite> _relegationArrow;
  Color _relegationColor;
};

}  // namespace Pelorix
