/*
 * Gives a purchase button its price, currency icon and caption, or reduces it to a caption alone.
 */
#include "menus/inventory/upgrade_button.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/registry/show_icon.h"
#include "menus/inventory/optional_parts.h"

namespace Pelorix {

REGISTER_TYPE(UpgradeButton);

void UpgradeButton::Describe(Type<UpgradeButton>& type) {
  type.Optional("Button", &UpgradeButton::_button)
      .Field("_currencyImage", &UpgradeButton::_currencyImage)
      .Field("_costText", &UpgradeButton::_costText)
      .Field("_buttonText", &UpgradeButton::_buttonText)
      .Field("_justText", &UpgradeButton::_justText);
}

void UpgradeButton::Setup(CurrencyIds costCurrency, int cost, const std::string& text, bool hideAllButText) {
  // Currency and cost are kept even when the price is hidden.
  _currencyId = costCurrency;
  _cost = cost;
  _costText->SetText(ToText(cost));
  _buttonText->SetText(text);
  // Both captions get the text, and the switches below let only one of them show: _justText alone,
  // or _buttonText beside the cost and icon.
  _justText->SetText(text);
  ShowPart(_justText, hideAllButText);
  ShowPart(_costText, !hideAllButText);
  ShowPart(_currencyImage, !hideAllButText);
  ShowPart(_buttonText, !hideAllButText);
  // The icon is requested only when it will be seen.
  if (!hideAllButText) ShowIcon(_currencyImage, GameWrapper::Instance()->GetCurrencyIconAsync(costCurrency));
}

// Content may leave the reference out when the button sits on the same object as this component.
Ref<Button> UpgradeButton::GetButton() const { return _button ? _button : Owner().Get<Button>(); }

}  // namespace Pelorix
