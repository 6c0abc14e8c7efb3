#pragma once

#include "modules/stateai/roles.h"

namespace Pelorix::Tessels::StateAI {

// Follows and attacks the target for as long as it is in range.
class AttackAndChase : public RoleState<IAttackingAndChasingAI> {
 public:
  explicit AttackAndChase(Ref<IAttackingAndChasingAI> aiBase, Handler onExit = {})
      : RoleState("AttackAndChase", std::move(aiBase), std::move(onExit)) {}
  void UpdateTimers(float deltaTime) override;

 protected:
  void Enter() override;
  void Update(float deltaTime) override;
  void Exit() override;

 private:
  float _attackCooldown = 0;
  float _chaseCooldown = 0;
};

}  // namespace Pelorix::Tessels::StateAI
