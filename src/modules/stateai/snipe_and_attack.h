#pragma once

#include "modules/stateai/roles.h"

namespace Pelorix::Tessels::StateAI {

// Stands and turns with the target, locks its aim, fires once and leaves.
class SnipeAndAttack : public RoleState<ISnipingAndAttackingAI> {
 public:
  explicit SnipeAndAttack(Ref<ISnipingAndAttackingAI> aiBase, Handler onExit = {});
  void UpdateTimers(float deltaTime) override;

 protected:
  void Enter() override;
  void Update(float deltaTime) override;
  void Exit() override;

 private:
  void Aim(float deltaTime);
  void Fire();

  float _snipeTimer;
  float _lockTimer = 0;
  bool _sniping = false;
  bool _lockAndFire = false;
  float _oldSpeed = 0;
};

}  // namespace Pelorix::Tessels::StateAI
