#pragma once

#include "modules/stateai/roles.h"

namespace Pelorix::Tessels::StateAI {

// Follows the target until it is caught, which the actor answers, or gone, which ends the state.
class Chase : public RoleState<IChasingAI> {
 public:
  explicit Chase(Ref<IChasingAI> aiBase, Handler onExit = {})
      : RoleState("Chase", std::move(aiBase), std::move(onExit)) {}
  void UpdateTimers(float deltaTime) override;

 protected:
  void Enter() override;
  void Update(float deltaTime) override;
  void Exit() override;

 private:
  float _chaseCooldown = 0;
};

}  // namespace Pelorix::Tessels::StateAI
