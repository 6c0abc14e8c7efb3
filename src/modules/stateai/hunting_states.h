#pragma once

#include "modules/stateai/roles.h"

// The states that go after a target.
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
