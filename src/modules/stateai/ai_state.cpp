/*
 * Moves a state through its stages, raising an event at each, and hands the successor to the
 * caller once the state has been left.
 */
#include "modules/stateai/ai_state.h"

namespace Pelorix::Tessels::StateAI {

AIState::AIState(std::string name, Ref<IAIBase> aiBase, Handler onExit, Handler onEnter, Handler onUpdate,
                 Handler onInterrupt) {
  AIBase = std::move(aiBase);
  StateName = std::move(name);
  if (onExit) OnExit.SubscribeForever(std::move(onExit));
  if (onEnter) OnEnter.SubscribeForever(std::move(onEnter));
  if (onUpdate) OnUpdate.SubscribeForever(std::move(onUpdate));
  if (onInterrupt) OnInterrupt.SubscribeForever(std::move(onInterrupt));
}

Shared<IAIState> AIState::Process(float deltaTime) {
  // An interrupt sets the stage to Exit, so entering and updating are skipped and the state is
  // left in this same call.
  if (StateStage == STATUS::Interrupt) Interrupt();
  if (StateStage == STATUS::Enter) Enter();
  if (StateStage == STATUS::Update) Update(deltaTime);
  if (StateStage != STATUS::Exit) return nullptr;
  Exit();
  if (!NextState) throw EngineError("the state " + StateName + " has no successor");
  return NextState;
}

void AIState::DoInterrupt(Shared<IAIState> newState) {
  InterruptState = std::move(newState);
  StateStage = STATUS::Interrupt;
}

void AIState::Enter() {
  _entered = true;
  // Set before the event, so that a handler may still choose another stage. One that sets Exit
  // skips the update.
  StateStage = STATUS::Update;
  OnEnter.Raise();
}

void AIState::Update(float) { OnUpdate.Raise(); }

void AIState::Exit() {
  // An interrupted state already has its successor from Interrupt.
  if (!InterruptState) OnExit.Raise();
}

void AIState::Interrupt() {
  NextState = InterruptState;
  StateStage = STATUS::Exit;
  OnInterrupt.Raise();
}

}  // namespace Pelorix::Tessels::StateAI
