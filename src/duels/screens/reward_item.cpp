/*
 * Fills one reward tile with a picture, a background for its rarity, a name, and either an amount
 * or a progress bar. SetText hides the bar and SetupFillBar hides the amount text, so the later of
 * the two calls decides which one shows.
 */
#include "duels/screens/reward_item.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/widgets/simple_fill_bar.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/registry/show_icon.h"

namespace Pelorix {

REGISTER_TYPE(RewardItem);

void RewardItem::Describe(Type<RewardItem>& type) {
  type.Optional("_backgroundImage", &RewardItem::_backgroundImage)
      .Field("_contentImage", &RewardItem::_contentImage)
      .Optional("_nameText", &RewardItem::_nameText)
      .Field("_amountText", &RewardItem::_amountText)
      .Optional("_fillBar", &RewardItem::_fillBar)
      .Optional("_upgradeAvailableIcon", &RewardItem::_upgradeAvailableIcon)
      .Field("particleShowerId", &RewardItem::particleShowerId)
      .Optional("_amountPlate", &RewardItem::_amountPlate)
      .Optional("_animator", &RewardItem::_animator);
}

void RewardItem::SetSprite(const Shared<Sprite>& sprite) {
  _contentImage->SetSprite(sprite);
  // An image without a sprite would be a white square.
  _contentImage->SetEnabled(static_cast<bool>(sprite));
}

void RewardItem::SetBackground(Rarities rarity) {
  if (_backgroundImage) ShowIcon(_backgroundImage, GameWrapper::Instance()->GetRewardbackgroundAsync(rarity));
}

void RewardItem::SetName(const std::string& name) {
  if (_nameText) _nameText->SetText(name);
}

// The bar and the plate are optional, so a plain tile needs only its amount text. An empty text
// hides the plate as well, which is how a chest tile shows no number.
void RewardItem::SetText(const std::string& text) {
  if (_fillBar) _fillBar->Owner().SetActive(false);
  _amountText->SetEnabled(true);
  _amountText->SetText(text);
  if (_amountPlate) _amountPlate->SetEnabled(!text.empty());
}

// Needs a tile that has both the bar and the upgrade icon. The icon appears once the cost is met:
// 5 of 5 shows it, 4 of 5 does not.
void RewardItem::SetupFillBar(int firstValue, int secondValue) {
  _amountText->SetEnabled(false);
  _fillBar->Owner().SetActive(true);
  _fillBar->SetFillAmout(static_cast<float>(firstValue), static_cast<float>(secondValue));
  _upgradeAvailableIcon->SetEnabled(firstValue >= secondValue);
}

void RewardItem::ShowClaimed() {
  if (_animator) _animator->Play("Claimed");
}

}  // namespace Pelorix
