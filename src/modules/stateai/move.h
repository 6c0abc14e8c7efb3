#pragma once

#include "modules/stateai/roles.h"

namespace Pelorix::Tessels::StateAI {

// The base of a game's own way of moving: its Update is not implemented.
class Move : public RoleState<IMovingAI> {
 public:
  Move(Ref<IMovingAI> aiBase, const Ref<SceneObject>& /*target*/, Handler onExit = {})
      : RoleState("Move", std::move(aiBase), std::move(onExit)) {}

 protected:
  void Update(float deltaTime) override;
};

}  // namespace Pelorix::Tessels::StateAI
