#pragma once

#include "engine/reflect/asset.h"
#include "gamedata/ids/currency_ids.h"

namespace Pelorix {

// The currencies that the game has, and how fast energy comes back.
class CurrencyConfigScriptable : public Asset {
 public:
  struct CurrencyData {
    static void Describe(Type<CurrencyData>& type);

    CurrencyIds id = CurrencyIds::None;
    // Whether the currency bar shows it.
    bool isUsed = true;
    // The cap is copied into the save at the first start; changing it later reaches new players only.
    bool hasCap = false;
    int cap = 0;
    int initialValue = 0;
  };

  static void Describe(Type<CurrencyConfigScriptable>& type);

  void Loaded() override;

  const CurrencyData* GetCurrencyData(CurrencyIds id) const;

  std::vector<CurrencyData> currencyDatas;
  int energyGainIntervalInSeconds = 5;
  int energyGainAmountPerInterval = 1;
};

}  // namespace Pelorix
