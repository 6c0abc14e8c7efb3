#pragma once

#include "modules/stateai/roles.h"

namespace Pelorix::Tessels::StateAI {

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

}  // namespace Pelorix::Tessels::StateAI
