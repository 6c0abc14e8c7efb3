/*
 * Fills the popup for one item: the description is set at once, then the picture is awaited.
 */
#include "progression/metapopups/ability_unlocked_popup.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/registry/show_icon.h"

namespace Pelorix {

REGISTER_TYPE(AbilityUnlockedPopup);

void AbilityUnlockedPopup::Describe(Type<AbilityUnlockedPopup>& type) {
  type.Field("_abilityImage", &AbilityUnlockedPopup::_abilityImage)
      .Field("_description", &AbilityUnlockedPopup::_description);
}

Task<> AbilityUnlockedPopup::Setup(ItemIds itemId) {
  _description->SetText(GameWrapper::Instance()->GetItemAbilityDescription(itemId));
  const bool hasPicture =
      co_await ShowIcon(_abilityImage, GameWrapper::Instance()->GetItemAbilityImage(itemId));
  // Without a picture the image is switched off, so that no blank one stays beside the text. A
  // popup that has no image still shows its description.
  if (_abilityImage) _abilityImage->SetEnabled(hasPicture);
}

}  // namespace Pelorix
