/*
 * A click resets the currencies and then dequeues all visuals, in that order, so that any the
 * reset queues are covered too.
 */
#include "app/debug/debug_reset_currencies.h"

#include "engine/engine.h"
#include "gamedata/currencies/currency_manager.h"

namespace Pelorix {

REGISTER_TYPE(DebugResetCurrencies);

void DebugResetCurrencies::Describe(Type<DebugResetCurrencies>& type) {
  type.Action("OnClick", &DebugResetCurrencies::OnClick);
}

void DebugResetCurrencies::OnClick() const {
  CurrencyManager::Instance()->ResetCurrencies();
  CurrencyManager::Instance()->DequeueAllVisuals();
}

}  // namespace Pelorix
