#pragma once

#include "modules/stateai/roles.h"

namespace Pelorix::Tessels::StateAI {

// Stays until it is interrupted.
class Idle : public RoleState<IIdlingAI> {
 public:
  explicit Idle(Ref<IIdlingAI> aiBase) : RoleState("Idle", std::move(aiBase)) {}

 protected:
  void Enter() override;
  void Exit() override;
};

}  // namespace Pelorix::Tessels::StateAI
