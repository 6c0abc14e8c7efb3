#pragma once

#include "modules/stateai/roles.h"

namespace Pelorix::Tessels::StateAI {

// Faces the target while the charge loads, holds still for a moment, and rushes. Only the actor ends it.
class ChargeAndAttack : public RoleState<IChargingAndAttackingAI> {
 public:
  explicit ChargeAndAttack(Ref<IChargingAndAttackingAI> aiBase, Handler onExit = {});
  void UpdateTimers(float deltaTime) override;

 protected:
  void Enter() override;
  void Update(float deltaTime) override;
  void Exit() override;

 private:
  void Rush();

  float _chargeLoadTimer;
  float _oldStoppingDistance;
  float _oldRemainingDistance = -1;
  bool _chargeAndMove = false;
};

}  // namespace Pelorix::Tessels::StateAI
