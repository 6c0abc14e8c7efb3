/*
 * Labels a dividing line in the league table as the one for promotion or for demotion. Each of the
 * two setters puts its own text key and passes its own arrow to ShowArrows, which gives it to the
 * child images.
 */
#include "progression/league/promotion_area.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

namespace Pelorix {

REGISTER_TYPE(PromotionArea);

void PromotionArea::Describe(Type<PromotionArea>& type) {
  type.Field("_areaText", &PromotionArea::_areaText)
      .Field("_promotionArrow", &PromotionArea::_promotionArrow)
      .Field("_relegationArrow", &PromotionArea::_relegationArrow)
      .Field("_relegationColor", &PromotionArea::_relegationColor);
}

void PromotionArea::SetAsPromotionArea() {
  _areaText->SetKey("loc_promotionarea");
  ShowArrows(_promotionArrow);
}

void PromotionArea::SetAsDemotionArea() {
  _areaText->SetKey("loc_demotionarea");
  // Demotion alone brings a color; the promotion line keeps the one its text already has.
  _areaText->SetColor(_relegationColor);
  ShowArrows(_relegationArrow);
}

void PromotionArea::ShowArrows(const Shared<Sprite>& arrow) const {
  for (const Ref<SceneObject>& child : Owner().Children()) {
    if (const Ref<Image> image = child->Get<Image>()) image->SetSprite(arrow);
  }
}

}  // namespace Pelorix
