/*
 * Shows either the level lock or the payment lock, with a fill bar and a remaining price that both
 * follow from _price and _pricePaid. Setup stores the bridge's figures and shows the label; Pay
 * then animates the paid amount from where it stands. Player level updates swap the locks while
 * the label is enabled.
 */
#include "fishing/islands/ui_bridge_info.h"

#include "engine/animation/tween.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/widgets/ui_follower.h"
#include "gamedata/profile/player_profile_manager.h"

namespace Pelorix {

REGISTER_TYPE(UIBridgeInfo);

void UIBridgeInfo::Describe(Type<UIBridgeInfo>& type) {
  type.Field("_uiFollower", &UIBridgeInfo::_uiFollower)
      .Field("_paymentLock", &UIBridgeInfo::_paymentLock)
      .Field("_levelLock", &UIBridgeInfo::_levelLock)
      .Field("_levelLockText", &UIBridgeInfo::_levelLockText)
      .Optional("_priceLabel", &UIBridgeInfo::_priceLabel)
      .Field("_fillBarImage", &UIBridgeInfo::_fillBarImage)
      .Field("_hideIfBridgeUnlocked", &UIBridgeInfo::_hideIfBridgeUnlocked);
}

void UIBridgeInfo::Enabling() {
  ListenWhileEnabled(PlayerProfileManager::OnPlayerLevelUpdated, &UIBridgeInfo::RefreshLocks);
}

void UIBridgeInfo::Setup(int levelRequirement, int price, int pricePaid, bool isBridgeOpen) {
  // Returns before storing anything, so a label hidden for an open bridge keeps its earlier
  // figures.
  if (isBridgeOpen && _hideIfBridgeUnlocked) return Hide();
  _levelRequirement = levelRequirement;
  _price = price;
  _levelLockText->SetText(ToText(levelRequirement));
  // Both calls read the fields set above: the locks need the level requirement, and the bar and
  // the remaining price need _price.
  RefreshLocks();
  SetPricePaid(pricePaid);
  Owner().SetActive(true);
}

void UIBridgeInfo::RefreshLocks() {
  const bool reached = PlayerProfileManager::Instance()->GetPlayerLevel() >= _levelRequirement;
  _levelLock->SetActive(!reached);
  _paymentLock->SetActive(reached);
}

void UIBridgeInfo::SetTarget(const Ref<SceneObject>& target) { _uiFollower->SetTarget(target); }

void UIBridgeInfo::KeepClearOf(const std::vector<Ref<SceneObject>>& covers) {
  _uiFollower->KeepClearOf(covers);
}

void UIBridgeInfo::SetPricePaid(int pricePaid) {
  _pricePaid = pricePaid;
  _fillBarImage->SetFillAmount(GetRatio());
  if (_priceLabel) _priceLabel->SetText("x" + ToText(_price - _pricePaid));
}

void UIBridgeInfo::Pay(int amount, float duration) {
  // With a price of 100 and 30 paid, an amount of 20 counts from 30 to 50 and leaves the label up;
  // an amount of 70 counts to 100 and hides it.
  const int total = _pricePaid + amount;
  Tween::Number(Owner(), float(_pricePaid), float(std::min(_price, total)), duration)
      .TiedTo(this)
      .OnUpdate([this](float paid) { SetPricePaid(FloorToInt(paid)); })
      .OnComplete([this, total] {
        SetPricePaid(total);
        if (total >= _price) Hide();
      });
}

void UIBridgeInfo::Hide() { Owner().SetActive(false); }

// A price of 0 gives a full bar instead of a division by zero.
float UIBridgeInfo::GetRatio() const { return _price > 0 ? float(_pricePaid) / float(_price) : 1; }

}  // namespace Pelorix
