/*
 * Changes the coin balance in small steps while keeping analytics quiet, then reports the sum.
 * Begin notes the balance, Change adds to the sum, and Report sends one update and clears both
 * figures. From 100 coins, three changes of 20 give one update: 160 now, 60 added, 100 before.
 */
#include "fishing/islands/coin_tally.h"

#include "engine/engine.h"
#include "gamedata/amounts.h"
#include "gamedata/currencies/currency_manager.h"

namespace Pelorix {

int CoinTally::Balance() {
  return CurrencyManager::Instance()->GetCurrencyAmount(CurrencyIds::Coin).value_or(0);
}

void CoinTally::Begin() {
  originalCoinValue = Balance();
  addedCoins = 0;
}

void CoinTally::Change(int coins) {
  const Ref<CurrencyManager> currencies = CurrencyManager::Instance();
  currencies->ChangeCurrencyAmount(CurrencyIds::Coin, coins, /*allowToGoUnderZero=*/false, std::nullopt,
                                   "debug", "debug", /*allowToGoOverMax=*/false, /*sendAnalytics=*/false);
  addedCoins = HeldSum(addedCoins, coins);
  currencies->DequeueAllVisuals();
}

void CoinTally::Report(const std::string& fromId) {
  // Report clears the sum, so calling it both when a sale ends and when the player leaves sends
  // one update.
  if (addedCoins == 0) return;
  const Ref<CurrencyManager> currencies = CurrencyManager::Instance();
  currencies->SendCurrencyAnalyticsUpdate(CurrencyIds::Coin, HeldSum(originalCoinValue, addedCoins),
                                          addedCoins, originalCoinValue,
                                          currencies->GetCurrencyMaxValue(CurrencyIds::Coin), "Game", fromId);
  *this = {};
}

}  // namespace Pelorix
