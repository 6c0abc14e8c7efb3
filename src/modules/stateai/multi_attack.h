#pragma once

#include "modules/stateai/roles.h"

namespace Pelorix::Tessels::StateAI {

// Attacks in all of the actor's directions as it enters, and leaves in its second processing.
class MultiAttack : public RoleState<IMultiAttackingAI> {
 public:
  explicit MultiAttack(Ref<IMultiAttackingAI> aiBase, Handler onExit = {})
      : RoleState("MultiAttack", std::move(aiBase), std::move(onExit)) {}

 protected:
  void Enter() override;
  void Update(float deltaTime) override;
  void Exit() override;

 private:
  bool _attacked = false;
};

}  // namespace Pelorix::Tessels::StateAI
