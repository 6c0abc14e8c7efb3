/*
 * Sets the texts at once and the picture when ShowIcon has finished, so a slow load does not hold
 * back the words.
 */
#include "progression/trophyroad/trophy_road_reward_popup.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gamedata/registry/show_icon.h"

namespace Pelorix {

REGISTER_TYPE(TrophyRoadRewardPopup);

std::string WithParagraphs(const std::string& text) { return ReplaceAll(text, "\\n", "\n\n"); }

void TrophyRoadRewardPopup::Describe(Type<TrophyRoadRewardPopup>& type) {
  type.Field("_image", &TrophyRoadRewardPopup::_image)
      .Field("_title", &TrophyRoadRewardPopup::_title)
      .Field("_description", &TrophyRoadRewardPopup::_description);
}

Task<> TrophyRoadRewardPopup::Setup(Task<Shared<Sprite>> image, std::string title, std::string description) {
  _title->SetText(title);
  _description->SetText(WithParagraphs(description));
  _image->SetEnabled(false);
  // When ShowIcon returns false the image stays disabled, and the popup shows its texts alone.
  if (co_await ShowIcon(_image, image)) _image->SetEnabled(true);
}

}  // namespace Pelorix
