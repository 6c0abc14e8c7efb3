#pragma once

#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/shared.h"
#include "gamedata/ids/currency_ids.h"

namespace Pelorix {

class RewardConfigScriptable;

// What a payout holds. Of the currencies, only Coin, Gem and Energy can be granted.
NAMED_ENUM(IAPPayout, None = -1, Coin, Gem, Energy, Hard, RewardVideo, Pack, Power);

struct IAPPayoutHelper {
  // Ignores case; None for any other text.
  static IAPPayout StringToPayout(const std::string& payoutString);
};

// One thing that a buyer receives.
struct PurchasePayout {
  // The types that grant something.
  static constexpr int kCurrency = 1;
  static constexpr int kReward = 2;

  // The quantity as it is granted: a half goes to the even neighbour.
  int Amount() const;
  // None unless this is a currency payout.
  IAPPayout Currency() const;
  // A new copy. Empty unless this is a reward payout whose reward exists.
  Shared<RewardConfigScriptable> Reward() const;

  int Type = 0;
  // The name of an IAPPayout or of a RewardIds member.
  std::string Subtype;
  double Quantity = 0;
};

// One entry of the shop's catalogue.
class Purchase {
 public:
  Purchase(std::string id, double price, CurrencyIds currencyType, std::vector<PurchasePayout> payouts);

  double Price() const { return _price; }
  void SetPrice(double price) { _price = price; }
  // What is debited.
  int PriceInt() const;
  // In hundredths, for analytics.
  int PriceInt100() const;
  CurrencyIds CurrencyType() const { return _currencyType; }
  void SetCurrencyType(CurrencyIds currencyType) { _currencyType = currencyType; }
  // For analytics: "Gem,50;"
  std::string ToPayloadString(const std::string& valueDelim, const std::string& itemDelim) const;

  std::string Id;
  std::vector<PurchasePayout> Payouts;

 private:
  double _price;
  CurrencyIds _currencyType;
};

}  // namespace Pelorix
