/*
 * Keeps the price and the buttons shared by popups that sell for gems. ShowOffer stores the price
 * in _gemCost, which CanPay and TakeGems then read, so a derived popup has to call it before it
 * takes gems.
 */
#include "progression/metapopups/gem_offer.h"

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "framework/popups/popup.h"
#include "gamedata/currencies/currency_manager.h"
#include "menus/hub/menu_handler.h"
#include "menus/shop/shop_ui_handler.h"

namespace Pelorix {

void GemOffer::Describe(Type<GemOffer>& type) {
  type.Field("_gemCostText", &GemOffer::_gemCostText)
      .Field("_gemIcon", &GemOffer::_gemIcon)
      .Field("_buyGemsButton", &GemOffer::_buyGemsButton)
      .Field("_goToShopButton", &GemOffer::_goToShopButton)
      .Action("GoToShop", &GemOffer::GoToShop)
      .Action("Cancel", &GemOffer::Cancel);
}

void GemOffer::OpenGemShop() {
  // Chosen before the menu changes, so that the shop can open on this tab.
  ShopUIHandler::targetTab = ShopUIHandler::Tabs::Gems;
  MenuHandler::GoToMenu(MenuIds::Shop);
}

std::string GemOffer::CountdownText(double seconds) {
  // Rounded before it is split, so 59.6 reads "1 min 0 sec" and not "60 sec"; a time already past
  // reads "0 sec".
  const int whole = std::max(0, RoundToInt(seconds));
  return whole < 60 ? fmt::format("{} sec", whole) : fmt::format("{} min {} sec", whole / 60, whole % 60);
}

void GemOffer::GoToShop() {
  Cancel();
  OpenGemShop();
}

void GemOffer::Cancel() { Owner().Get<Popup>()->Destroy(); }

void GemOffer::ShowOffer(int gemCost) {
  _gemCost = gemCost;
  _gemCostText->SetText(ToText(gemCost));
  SetPriceVisible(true);
  _buyGemsButton->SetActive(CanPay());
  _goToShopButton->SetActive(!CanPay());
}

void GemOffer::HideOffer() const {
  SetPriceVisible(false);
  _buyGemsButton->SetActive(false);
  _goToShopButton->SetActive(false);
}

void GemOffer::SetPriceVisible(bool visible) const {
  _gemCostText->Owner().SetActive(visible);
  _gemIcon->SetActive(visible);
}

bool GemOffer::CanPay() const {
  return CurrencyManager::Instance()->CanChangeCurrencyAmount(CurrencyIds::Gem, -_gemCost);
}

// Analytics knows these purchases by these tags.
bool GemOffer::TakeGems() const {
  // Asked again here, as the balance may have changed since the buttons were set.
  return CanPay() &&
         CurrencyManager::Instance()->ChangeCurrencyAmount(CurrencyIds::Gem, -_gemCost, "debug", "debug");
}

}  // namespace Pelorix
