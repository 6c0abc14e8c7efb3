/*
 * Keeps the bag's count, colour and motion in step with the stored bag, and takes the bag off the
 * screen during catches and duels. The duel flag outlasts an attempt, so an attempt that ends
 * within a duel leaves the bag hidden.
 */
#include "fishing/hud/in_game_inventory.h"

#include "duels/duel/duel_manager.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "fishing/catching/fishing_manager.h"
#include "fishing/rod/rod.h"
#include "fishing/state/fishing_game_manager.h"
#include "framework/motion/scale_routines.h"

namespace Pelorix {

namespace {

constexpr float kPulseSize = 1.2f;
constexpr float kPulseSeconds = 0.3f;

}  // namespace

REGISTER_TYPE(InGameInventory);

void InGameInventory::Describe(Type<InGameInventory>& type) {
  type.Field("_fishBag", &InGameInventory::_fishBag)
      .Field("_currentFishesText", &InGameInventory::_currentFishesText)
      .Field("_warningColor", &InGameInventory::_warningColor);
}

void InGameInventory::Enabling() {
  ListenWhileEnabled(FishingGameManager::OnFishInventoryChanged, &InGameInventory::OnFishInventoryChanged);
  ListenWhileEnabled(DuelManager::OnDuelStart, [this] { SetDuelActive(true); });
  ListenWhileEnabled(DuelManager::OnDuelEnd, [this] { SetDuelActive(false); });
  ListenWhileEnabled(FishingManager::OnCatchingStart, [this] { _fishBag->SetActive(false); });
  ListenWhileEnabled(Rod::OnFishingEnded, [this] { _fishBag->SetActive(!_duelActive); });
  // Catches up with changes made while this was disabled, when no event reached it.
  OnFishInventoryChanged();
}

void InGameInventory::OnFishInventoryChanged() {
  const auto state = FishingGameManager::Instance();
  const bool full = state->IsFishBagFull();
  _currentFishesText->SetText(state->GetFishInBagVisualString());
  _currentFishesText->SetColor(full ? _warningColor : kWhite);
  // Two routines would fight over the size of the same bag. AnimateSize then brings it back to 1
  // from wherever a stopped throb left it.
  StopAllRoutines();
  Start(full ? PulseAnimation(_fishBag, kPulseSize, 1, kPulseSeconds)
             : AnimateSize(_fishBag, 1, kPulseSeconds));
}

void InGameInventory::SetDuelActive(bool active) {
  _duelActive = active;
  _fishBag->SetActive(!active);
}

}  // namespace Pelorix
