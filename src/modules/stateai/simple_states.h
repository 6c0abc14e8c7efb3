#pragma once

#include "modules/stateai/roles.h"

// The states that need no target.
namespace Pelorix::Tessels::StateAI {

// Stays until it is interrupted.
class Idle : public RoleState<IIdlingAI> {
 public:
  explicit Idle(Ref<IIdlingAI> aiBase) : RoleState("Idle", std::move(aiBase)) {}

 protected:
  void Enter() override;
  void Exit() override;
};

// The base of a game's own way of moving: its Update is not implemented.
class Move : public RoleState<IMovingAI> {
 public:
  Move(Ref<IMovingAI> aiBase, const Ref<SceneObject>& /*target*/, Handler onExit = {})
      : RoleState("Move", std::move(aiBase), std::move(onExit)) {}

 protected:
  void Update(float deltaTime) override;
};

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

// Swells the actor along its curve for its power-up time.
class Powerup : public RoleState<IPoweruppingAI> {
 public:
  explicit Powerup(Ref<IPoweruppingAI> aiBase, Handler onExit = {}, Handler onEnter = {});
  void UpdateTimers(float deltaTime) override;

 protected:
  void Enter() override;
  void Update(float deltaTime) override;
  void Exit() override;

 private:
  float _powerupTimer = 0;
  Vec3 _originalScale;
  Vec3 _addedScale{0};
};

// Shows the corpse for two seconds and then lets the actor die. It is never left, whatever interrupts it.
class Dead : public RoleState<IKillableAI> {
 public:
  explicit Dead(Ref<IKillableAI> aiBase) : RoleState("Dead", std::move(aiBase)) {}
  void UpdateTimers(float deltaTime) override;

 protected:
  void Enter() override;
  void Update(float deltaTime) override;
  void Exit() override;
  void Interrupt() override { StateStage = HasEntered() ? STATUS::Update : STATUS::Enter; }

 private:
  void PutCorpseUnder(const Ref<SceneObject>& parent) const;

  bool _end = false;
  float _deathTimer = 2;
};

}  // namespace Pelorix::Tessels::StateAI
