// Getting to the fishing world from wherever the game stands.

#include "duels/playsequence/integration_manager.h"
#include "engine/scene/scenes.h"
#include "gamedata/currencies/currency_manager.h"
#include "playtest/bot/bot.h"
#include "playtest/playtest.h"
#include "progression/metapopups/energy_popup.h"

namespace Pelorix {

namespace {

constexpr double kTransitionSeconds = 2;
constexpr double kEnergyWaitSeconds = 5;

int Energy() { return CurrencyManager::Instance()->GetCurrencyAmount(CurrencyIds::Energy).value_or(0); }

// Play has brought up the offer. It pays if it has the gems, and otherwise waits for the next point.
bool GetEnergy(Bot& bot) {
  if (!Scenes::Find<EnergyPopup>() || IntegrationManager::HasEnergyToPlay()) return false;
  const int before = Energy();
  if (!Bot::Tap("Buy")) Playtest::Wait(kEnergyWaitSeconds);
  if (Energy() > before) bot.Achieved("energy gained", Energy() - before);
  return true;
}

bool PressPlay(Bot&) {
  if (!Bot::Tap("Play")) return false;
  Playtest::Wait(kTransitionSeconds);
  return true;
}

// From a menu or a page that no other habit wants.
bool TurnBack(Bot&) { return Bot::Tap("MenuPanel/Frame/Close") || Bot::Tap("HomeTab/Tab"); }

const Habit kGetEnergy("get energy", Habit::Priority::Prompt, GetEnergy);
const Habit kPressPlay("press Play", Habit::Priority::Idle, PressPlay);
const Habit kTurnBack("turn back", Habit::Priority::Idle, TurnBack);

}  // namespace

}  // namespace Pelorix
