/*
 * Turns the text and numbers of a catalogue entry into typed payouts, whole amounts and an
 * analytics string.
 */
#include "menus/shop/purchase.h"

#include <cmath>

#include "engine/core/format.h"
#include "gamedata/amounts.h"
#include "gamedata/registry/game_wrapper.h"

namespace Pelorix {

IAPPayout IAPPayoutHelper::StringToPayout(const std::string& payoutString) {
  return ParseEnum<IAPPayout>(payoutString, /*ignoreCase=*/true).value_or(IAPPayout::None);
}

// With the default rounding mode, 2.5 gives 2 and 3.5 gives 4.
int PurchasePayout::Amount() const { return HeldToInt(std::nearbyint(Quantity)); }

IAPPayout PurchasePayout::Currency() const {
  return Type == kCurrency ? IAPPayoutHelper::StringToPayout(Subtype) : IAPPayout::None;
}

Shared<RewardConfigScriptable> PurchasePayout::Reward() const {
  const std::optional<RewardIds> id = ParseEnum<RewardIds>(Subtype);
  // Type decides, so a currency payout yields no reward even if its Subtype names one.
  if (Type != kReward || !id) return {};
  return GameWrapper::Instance()->GetRewardConfig(*id);
}

Purchase::Purchase(std::string id, double price, CurrencyIds currencyType,
                   std::vector<PurchasePayout> payouts)
    : Id(std::move(id)), Payouts(std::move(payouts)), _price(price), _currencyType(currencyType) {}

int Purchase::PriceInt() const { return HeldToInt(_price); }

int Purchase::PriceInt100() const { return HeldToInt(_price * 100); }

std::string Purchase::ToPayloadString(const std::string& valueDelim, const std::string& itemDelim) const {
  std::string text;
  for (const PurchasePayout& payout : Payouts) {
    // Writes the unrounded Quantity, and a delimiter after the last payout too: "Gem,50;Coin,100;"
    // for two payouts.
    text += payout.Subtype + valueDelim + ToText(payout.Quantity) + itemDelim;
  }
  return text;
}

}  // namespace Pelorix
