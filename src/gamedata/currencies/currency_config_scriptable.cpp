/*
 * Describes the currency table and the energy timing to the type system, checks the timing once
 * loaded, and looks up a currency's row.
 */
#include "gamedata/currencies/currency_config_scriptable.h"

#include "engine/reflect/type.h"
#include "gamedata/registry/entry_lookup.h"

namespace Pelorix {

REGISTER_TYPE(CurrencyConfigScriptable);

void CurrencyConfigScriptable::CurrencyData::Describe(Type<CurrencyData>& type) {
  type.Field("id", &CurrencyData::id)
      .Field("isUsed", &CurrencyData::isUsed)
      .Field("hasCap", &CurrencyData::hasCap)
      .Field("cap", &CurrencyData::cap)
      .Field("initialValue", &CurrencyData::initialValue);
}

void CurrencyConfigScriptable::Describe(Type<CurrencyConfigScriptable>& type) {
  type.Field("currencyDatas", &CurrencyConfigScriptable::currencyDatas)
      .Field("energyGainIntervalInSeconds", &CurrencyConfigScriptable::energyGainIntervalInSeconds)
      .Field("energyGainAmountPerInterval", &CurrencyConfigScriptable::energyGainAmountPerInterval);
}

void CurrencyConfigScriptable::Loaded() {
  // CurrencyManager::RegenerateEnergy divides the elapsed time by this interval and waits for it,
  // so zero would break the division.
  if (energyGainIntervalInSeconds < 1) throw DataError("energyGainIntervalInSeconds must be at least 1");
}

const CurrencyConfigScriptable::CurrencyData* CurrencyConfigScriptable::GetCurrencyData(
    CurrencyIds id) const {
  // Null stands for a currency without a row, which CurrencyManager::ResetCurrency then leaves as
  // it is.
  return FindEntry(currencyDatas, &CurrencyData::id, id);
}

}  // namespace Pelorix
