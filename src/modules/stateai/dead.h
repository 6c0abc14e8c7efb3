#pragma once

#include "modules/stateai/roles.h"

namespace Pelorix::Tessels::StateAI {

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
