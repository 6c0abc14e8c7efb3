/*
 * Keeps the list of AIs and runs them each frame in two passes, timers before states, so that
 * every state decides on cooldowns already brought up to date. Removals wait in a queue until both
 * passes are over.
 */
#include "modules/stateai/ai_base_controller.h"

#include "engine/engine.h"
#include "modules/stateai/roles.h"

namespace Pelorix::Tessels::StateAI {

REGISTER_TYPE(AIBaseController);

void AIBaseController::AddAI(const Ref<IAIBase>& ai) {
  _activeAIs.push_back(ai);
  ++TotalEnemiesSpawned;
}

void AIBaseController::RemoveAI(const Ref<IAIBase>& ai) {
  // Erasing at once could shift the list under a running pass and make it skip the next AI.
  _removeThese.push_back(ai);
  ++TotalEnemiesKilled;
}

void AIBaseController::Enabling() {
  TotalEnemiesSpawned = TotalEnemiesKilled = 0;
  _activeAIs.clear();
}

// By index, so that an AI that joins during the pass is reached in it.
template <class Step>
void AIBaseController::ForEachAI(Step step) {
  for (size_t counterBase = 0; counterBase < _activeAIs.size(); ++counterBase) {
    // Holds a copy of the reference, because an AI added by the step may make the vector move its
    // elements.
    if (const Ref<IAIBase> ai = _activeAIs.at(counterBase)) Guarded(ai.Target(), [&] { step(*ai); });
  }
}

void AIBaseController::Frame() {
  ForEachAI([](IAIBase& ai) { ai.UpdateTimers(GameTime::Delta()); });
  ForEachAI([](IAIBase& ai) {
    if (ai.AIObject().IsActiveInHierarchy()) ai.Process(GameTime::Delta());
  });
  for (const auto& ai : std::exchange(_removeThese, {})) {
    if (const auto listed = std::ranges::find(_activeAIs, ai); listed != _activeAIs.end())
      _activeAIs.erase(listed);
  }
  std::erase(_activeAIs, nullptr);
}

}  // namespace Pelorix::Tessels::StateAI
