/*
 * Gives the attack states the distances, times, speeds and scene objects that they work with,
 * mostly as one-line overrides, so that a single class can serve every style. The distances derive
 * from _reach and the speeds from _walkSpeed, while _hitPoints decides whether the crab still
 * stands. The steps that need more than a value, such as choosing an attack or taking a hit, are
 * left to the source file.
 */
#pragma once

#include "engine/animation/curve.h"
#include "modules/stateai/basic_ai.h"

namespace Pelorix {

namespace Tessels::Shooting {
class GunProjectile;
}

// An actor that plays every role of the state AI: it chases its target, attacks in its own style, and is
// knocked over by a few hits.
class SampleCrab : public Tessels::StateAI::BasicAI,
                   public Tessels::StateAI::IAttackingAndChasingAI,
                   public Tessels::StateAI::IChargingAndAttackingAI,
                   public Tessels::StateAI::ISnipingAndAttackingAI,
                   public Tessels::StateAI::IMultiAttackingAI,
                   public Tessels::StateAI::IPoweruppingAI,
                   public Tessels::StateAI::IKillableAI {
 public:
  NESTED_ENUM(Style, Pinch, Charge, Snipe, Burst);

  static void Describe(Type<SampleCrab>& type);

  void TakeHit();
  // TakeHit() relies on this to ignore hits that land after the fall.
  bool IsStanding() const { return _hitPoints > 0; }
  int AttacksMade() const { return _attacksMade; }

  bool IsTargetCaught() const override { return GetDistanceToTarget() < _reach; }
  void CaughtTarget() override;

  Ref<SceneObject> AttackTarget() const override { return ChaseTarget; }
  float AttackCooldown() const override { return 1; }
  // Reaches one unit beyond IsTargetCaught(), so a target that backs off a little can still be
  // struck. With a reach of 1.5, it is caught below 1.5 and stays in range below 2.5.
  bool IsInAttackRange(const Vec3&, float distance) const override { return distance < _reach + 1; }
  bool IsInAngleOfAttack(const Vec3& position) const override;
  bool Attack() override;

  float ChargeDistance() const override { return _reach; }
  // Zero until FirstFrame() has stored the walking speed; a walk of 2 then gives a charge of 6.
  float ChargeSpeed() const override { return 3 * _walkSpeed; }
  float ChargeLoadTime() const override { return 1; }
  float NormalSpeed() const override { return _walkSpeed; }
  // Takes the target's position once. DoCharge() heads for this point and not for the target
  // itself, so stepping aside can evade the charge.
  void StartCharge() override { MoveTarget = ChaseTarget->Position(); }
  void DoCharge() override;
  // Marks the running state as finished instead of replacing it, so CurrentState must be set when
  // this is called.
  void EndCharge() override { CurrentState->StateStage = Tessels::StateAI::STATUS::Exit; }

  float LockAndFireTimer() const override { return 0.3f; }
  float SnipeTimer() const override { return 1; }
  void Sniped() override {}

  // These are constants, so the list is the same whichever way the crab is turned.
  std::vector<Vec3> AttackDirections() const override { return {kForward, kRight, -kForward, -kRight}; }
  bool Attack(const Vec3& attackPoint) override;

  float PowerUpTime() const override { return 1.5f; }
  const Curve& ScalingCurve() const override { return _swelling; }
  void ResetScaling(const Vec3& scale) override { Owner().SetLocalScale(scale); }

  void Die() override;
  void ClearAssets() override { Owner().Destroy(); }
  Ref<SceneObject> Corpse() const override { return _corpse; }
  Ref<SceneObject> PersistentDeathEffect() const override { return {}; }
  // The same object that TakeHit() switches off when the crab falls.
  Ref<SceneObject> Renderers() const override { return _body; }

 private:
  void FirstFrame() override;
  Shared<Tessels::StateAI::IAIState> MakeAttack();
  Shared<Tessels::StateAI::IAIState> ThenChase(Shared<Tessels::StateAI::IAIState> state);

  Style _style = Style::Pinch;
  float _reach = 1.5f;
  int _hitPoints = 3;
  Curve _swelling;
  Ref<Tessels::StateAI::AIBaseController> _controller;
  Ref<Tessels::Shooting::GunProjectile> _gun;
  Ref<SceneObject> _target;
  Ref<SceneObject> _body;
  Ref<SceneObject> _corpse;
  // Filled in by FirstFrame(), not by a registered field.
  float _walkSpeed = 0;
  int _attacksMade = 0;
};

}  // namespace Pelorix
