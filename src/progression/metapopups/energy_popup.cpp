/*
 * Sells the missing energy for gems while counting down to the next point. Countdown starts when
 * the popup is enabled, and refreshes the price and the bar at each tick. SetGemCost keeps the
 * missing amount in _missingEnergy and shows or hides the base class's offer to match.
 * PurchaseEnergy grants that stored amount, so it has it worked out anew before it takes any gems.
 */
#include "progression/metapopups/energy_popup.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_manager.h"
#include "gamedata/amounts.h"
#include "gamedata/currencies/currency_config_scriptable.h"
#include "gamedata/currencies/currency_manager.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/time/time_manager.h"

namespace Pelorix {

namespace {

constexpr float kGemsPerEnergy = 0.4f;
constexpr int kHighestEmitRate = 100;
constexpr float kShowerSeconds = 0.5f;

int Energy() { return CurrencyManager::Instance()->GetCurrencyAmount(CurrencyIds::Energy).value_or(0); }

// Energy without a cap counts as full.
int EnergyCap() {
  return CurrencyManager::Instance()->GetCurrencyMaxValue(CurrencyIds::Energy).value_or(Energy());
}

}  // namespace

REGISTER_TYPE(EnergyPopup);

void EnergyPopup::Describe(Type<EnergyPopup>& type) {
  type.Base<GemOffer>()
      .Field("_energyAmountText", &EnergyPopup::_energyAmountText)
      .Field("_remainingTimeText", &EnergyPopup::_remainingTimeText)
      .Field("_remainingTimeTimerText", &EnergyPopup::_remainingTimeTimerText)
      .Field("_energyIsFullText", &EnergyPopup::_energyIsFullText)
      .Field("_fillEnergyText", &EnergyPopup::_fillEnergyText)
      .Field("_fillBar", &EnergyPopup::_fillBar)
      .Action("PurchaseEnergy", &EnergyPopup::PurchaseEnergy);
}

// At least one gem: 1 missing point comes to 0.4, which rounds to 0 and is raised to 1, while 10
// points cost 4.
int EnergyPopup::GemCostOf(int missingEnergy) {
  return std::max(1, RoundToInt(static_cast<float>(missingEnergy) * kGemsPerEnergy));
}

Routine EnergyPopup::Countdown() {
  const int interval = Config<CurrencyConfigScriptable>()->energyGainIntervalInSeconds;
  while (true) {
    SetGemCost();
    SetFillBarFill();
    // Kept for both waits below: the first ends one interval after this stamp, the second once the
    // manager's stamp differs from it.
    const DateTime given = CurrencyManager::Instance()->LastTimeEnergyGiven();
    co_await TimeManager::CountDownTo(given + TimeSpan::FromSeconds(interval), [this](TimeSpan left) {
      _remainingTimeTimerText->SetText(CountdownText(left.TotalSeconds()));
      SetGemCost();
      SetFillBarFill();
    });
    // Until the point is given, which begins the next interval.
    co_await Until([given] { return CurrencyManager::Instance()->LastTimeEnergyGiven() != given; });
  }
}

void EnergyPopup::SetGemCost() {
  _missingEnergy = HeldDifference(EnergyCap(), Energy());
  // Energy above the cap counts as full too.
  const bool isFull = _missingEnergy <= 0;
  _energyIsFullText->Owner().SetActive(isFull);
  for (const auto& text : {_remainingTimeText, _remainingTimeTimerText, _fillEnergyText}) {
    text->Owner().SetActive(!isFull);
  }
  if (isFull) return HideOffer();
  ShowOffer(GemCostOf(_missingEnergy));
}

void EnergyPopup::SetFillBarFill() const {
  // The divisor is at least 1, so a cap of 0 cannot divide by zero; 15 of 60 fills a quarter.
  _fillBar->SetFillAmount(static_cast<float>(Energy()) / static_cast<float>(std::max(1, EnergyCap())));
  _energyAmountText->SetText(fmt::format("{} / {}", Energy(), EnergyCap()));
}

void EnergyPopup::PurchaseEnergy() {
  // A point may have come since the last tick.
  SetGemCost();
  // The gems are taken last, so a full player pays nothing.
  if (_missingEnergy > 0 && TakeGems()) {
    const Ref<CurrencyManager> wallet = CurrencyManager::Instance();
    wallet->ChangeCurrencyAmount(CurrencyIds::Energy, _missingEnergy, "debug", "debug");
    wallet->DequeueAllVisuals();
    // Only the shower is limited, not the energy granted: 250 points ask for 100 here, 30 points
    // for 30.
    wallet->ShowCurrencyParticles(ParticleShowerIds::Energy, _buyGemsButton->Position(),
                                  std::min(_missingEnergy, kHighestEmitRate), kShowerSeconds);
    AudioManager::Instance()->PlayLootSFX(LootSounds::RewardEnergy);
  }
  Cancel();
}

}  // namespace Pelorix
