/*
 * Runs a charge whose step Update picks from the load timer and two flags: turn with the target,
 * stand still, start running, then rush. The constructor reads the load time and zeroes the
 * agent's stopping distance, and Exit puts that distance back along with speed and steering. No
 * method here sets the exit stage, so the actor's EndCharge has to finish the state.
 */
#include "modules/stateai/charge_and_attack.h"

#include "engine/navigation/nav_agent.h"
#include "modules/stateai/steering.h"

namespace Pelorix::Tessels::StateAI {

namespace {

constexpr float kStillBeforeChargeSeconds = 0.25f;
constexpr float kChargeEndDistance = 0.1f;

}  // namespace

ChargeAndAttack::ChargeAndAttack(Ref<IChargingAndAttackingAI> aiBase, Handler onExit)
    : RoleState("ChargeAndAttack", std::move(aiBase), std::move(onExit)),
      _chargeLoadTimer(_ai->ChargeLoadTime()),
      _oldStoppingDistance(std::exchange(_ai->Agent().stoppingDistance, 0.0f)) {}

void ChargeAndAttack::UpdateTimers(float deltaTime) {
  AIState::UpdateTimers(deltaTime);
  _chargeLoadTimer -= deltaTime;
}

void ChargeAndAttack::Enter() {
  AIState::Enter();
  _ai->SetAnimation(kIdleAnimation);
  _ai->SetActorSpeed(0);
  _ai->Charging = false;
  _ai->StartedCharging = true;
  LetAgentSteer(*_ai, false);
}

void ChargeAndAttack::Update(float deltaTime) {
  // With a load time of 1 second, turning lasts about 0.75 seconds, until 0.25 remain, and the run
  // starts once the timer reaches 0.
  if (!_ai->Charging && _chargeLoadTimer <= kStillBeforeChargeSeconds) {
    _ai->Charging = true;
    _ai->StopAnimation(kIdleAnimation);
    _ai->StartCharge();
  } else if (_chargeAndMove) {
    Rush();
  } else if (!_ai->Charging) {
    FaceTarget(*_ai, deltaTime);
  } else if (_chargeLoadTimer <= 0) {
    _chargeAndMove = true;
    _ai->SetActorSpeed(_ai->ChargeSpeed());
    _ai->SetAnimation(kAttackingAnimation);
    _ai->DoCharge();
  }
}

void ChargeAndAttack::Rush() {
  const float remaining = _ai->Agent().RemainingDistance();
  // The initial -1 means no reading yet, so the first one is compared with itself and can't count
  // as growing.
  if (_oldRemainingDistance < 0) _oldRemainingDistance = remaining;
  if (_oldRemainingDistance < remaining || remaining < kChargeEndDistance) {
    _ai->EndCharge();
  } else {
    _oldRemainingDistance = remaining;
  }
  if (_ai->Attack()) _ai->EndCharge();
}

void ChargeAndAttack::Exit() {
  _ai->Agent().stoppingDistance = _oldStoppingDistance;
  _ai->SetActorSpeed(_ai->NormalSpeed());
  _ai->Charging = false;
  _ai->StopAnimation(kIdleAnimation);
  _ai->StopAnimation(kAttackingAnimation);
  LetAgentSteer(*_ai, true);
  _ai->StartedCharging = false;
  AIState::Exit();
}

}  // namespace Pelorix::Tessels::StateAI
