/*
 * Three buttons share one helper, which changes a balance and then dequeues a visual. Each handler
 * brings its own currency, amount and particle shower.
 */
#include "app/debug/debug_currency_bar.h"

#include "app/debug/debug_source.h"
#include "engine/engine.h"
#include "gamedata/currencies/currency_manager.h"

namespace Pelorix {
namespace {

constexpr int kEnergy = 20;
constexpr int kCoins = 500;
constexpr int kGems = 25;

// The amount changes before the visuals are dequeued, so that visuals queued by the change are
// covered by the same click. Currency and visual are separate enums and are not checked against
// each other, so the caller must pass a pair that belongs together.
void Add(CurrencyIds currency, int amount, ParticleShowerIds visual) {
  CurrencyManager::Instance()->ChangeCurrencyAmount(currency, amount, kDebugSource, kDebugSource);
  CurrencyManager::Instance()->DequeueVisuals(visual, false);
}

}  // namespace

REGISTER_TYPE(DebugCurrencyBar);

void DebugCurrencyBar::Describe(Type<DebugCurrencyBar>& type) {
  type.Action("OnClickAddEnergy", &DebugCurrencyBar::OnClickAddEnergy)
      .Action("OnClickAddCoins", &DebugCurrencyBar::OnClickAddCoins)
      .Action("OnClickAddGems", &DebugCurrencyBar::OnClickAddGems);
}

void DebugCurrencyBar::OnClickAddEnergy() const {
  Add(CurrencyIds::Energy, kEnergy, ParticleShowerIds::Energy);
}

void DebugCurrencyBar::OnClickAddCoins() const { Add(CurrencyIds::Coin, kCoins, ParticleShowerIds::Coins); }

void DebugCurrencyBar::OnClickAddGems() const { Add(CurrencyIds::Gem, kGems, ParticleShowerIds::Gems); }

}  // namespace Pelorix
