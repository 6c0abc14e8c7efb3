#pragma once

#include <functional>
#include <string>

#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/shared.h"

namespace Pelorix::Tessels::StateAI {

class IAIBase;

NAMED_ENUM(STATUS, Enter, Update, Exit, Interrupt);

// One thing that an AI is doing. A state is made for one use.
class IAIState {
 public:
  virtual ~IAIState() = default;

  // Gives the successor when this state has been left, and otherwise nothing.
  virtual Shared<IAIState> Process(float deltaTime) = 0;
  virtual void UpdateTimers(float deltaTime) = 0;
  virtual void DoInterrupt(Shared<IAIState> newState) = 0;

  // The AI whose state this is.
  Ref<IAIBase> AIBase;
  std::string StateName;
  STATUS StateStage = STATUS::Enter;
  // Must be set by the end of Exit: beforehand, or from OnExit.
  Shared<IAIState> NextState;
  Shared<IAIState> InterruptState;
  float DecisionCooldown = 0;

  Event<> OnEnter;
  // Not raised when the state was interrupted.
  Event<> OnExit;
  Event<> OnUpdate;
  Event<> OnInterrupt;
};

// The stage machine. A fresh state enters and updates in one processing; one whose Update sets the stage to
// Exit leaves in the same one, and its successor enters in the next.
class AIState : public IAIState {
 public:
  using Handler = std::function<void()>;

  AIState(std::string name, Ref<IAIBase> aiBase, Handler onExit = {}, Handler onEnter = {},
          Handler onUpdate = {}, Handler onInterrupt = {});

  Shared<IAIState> Process(float deltaTime) final;
  void UpdateTimers(float deltaTime) override { DecisionCooldown -= deltaTime; }
  void DoInterrupt(Shared<IAIState> newState) override;

 protected:
  // Overrides call these.
  virtual void Enter();
  virtual void Update(float deltaTime);
  virtual void Exit();
  virtual void Interrupt();

  // An interrupt can come before that.
  bool HasEntered() const { return _entered; }

 private:
  bool _entered = false;
};

// A state that talks to its actor through one role.
template <class Role>
class RoleState : public AIState {
 protected:
  RoleState(std::string name, Ref<Role> aiBase, Handler onExit = {}, Handler onEnter = {})
      : AIState(std::move(name), aiBase, std::move(onExit), std::move(onEnter)), _ai(std::move(aiBase)) {}

  Ref<Role> _ai;
};

}  // namespace Pelorix::Tessels::StateAI
