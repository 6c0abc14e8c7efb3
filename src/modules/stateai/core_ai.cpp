/*
 * Ties an actor to its controller and runs its current state. CoreInitialization subscribes the
 * controller to the events that Enable and Disable raise, so it has to come before them.
 */
#include "modules/stateai/core_ai.h"

#include "engine/reflect/type.h"
#include "modules/stateai/ai_base_controller.h"
#include "modules/stateai/enemy_effects.h"

namespace Pelorix::Tessels::StateAI {

REGISTER_TYPE(CoreAI);

void CoreAI::Describe(Type<CoreAI>& type) {
  type.Field("_aiObject", &CoreAI::_aiObject)
      .Optional("_effects", &CoreAI::_effects)
      .Field("IgnoreInterrups", &CoreAI::IgnoreInterrups);
}

void CoreAI::CoreInitialization(AIBaseController& controller) {
  AI = this;
  // Clearing first keeps a repeated initialisation from subscribing the controller twice.
  ClearCallbacks();
  OnEnabled.Subscribe(&controller, &AIBaseController::AddAI);
  OnDisabled.Subscribe(&controller, &AIBaseController::RemoveAI);
  _initialized = true;
}

void CoreAI::ClearCallbacks() {
  OnEnabled.Clear();
  OnDisabled.Clear();
}

void CoreAI::Process(float deltaTime) {
  Processed = true;
  // Held here, since its callbacks may replace the current state while it runs.
  const Shared<IAIState> state = CurrentState;
  // An empty result leaves CurrentState as it is; a successor replaces it, even if a callback set
  // another state during the call.
  if (Shared<IAIState> successor = state->Process(deltaTime)) CurrentState = std::move(successor);
}

void CoreAI::InterruptWithState(Shared<IAIState> newState) {
  if (!IgnoreInterrups) CurrentState->DoInterrupt(std::move(newState));
}

void CoreAI::SetEffect(EnemyEffectType type, bool onOff) { _effects->SetEffect(type, onOff); }

}  // namespace Pelorix::Tessels::StateAI
