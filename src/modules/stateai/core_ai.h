#pragma once

#include "modules/stateai/roles.h"

namespace Pelorix {
class EnemyEffects;
}  // namespace Pelorix

namespace Pelorix::Tessels::StateAI {

class AIBaseController;

// An AI with exactly one current state. A concrete one calls Initialize, sets CurrentState and calls Enable.
class CoreAI : public Component, public virtual IAIBase {
 public:
  static void Describe(Type<CoreAI>& type);

  virtual void Initialize(AIBaseController& controller) { CoreInitialization(controller); }
  bool Initialized() const { return _initialized; }
  // Joins and leaves the controller; not the component's own switch.
  void Enable() { OnEnabled.Raise(this); }
  void Disable() { OnDisabled.Raise(this); }
  virtual void ClearCallbacks();

  SceneObject& AIObject() const override { return *_aiObject; }
  void UpdateTimers(float deltaTime) override { CurrentState->UpdateTimers(deltaTime); }
  void Process(float deltaTime) override;
  void InterruptWithState(Shared<IAIState> newState) final;
  void SetEffect(EnemyEffectType type, bool onOff) override;

  virtual void SetTimer(const std::string& timer, float time) { Timers[timer] = time; }
  virtual float GetTimer(const std::string& timer) const { return Timers.ValueOr(timer, 0); }

  bool IgnoreInterrups = false;

 protected:
  void CoreInitialization(AIBaseController& controller);
  void Destroying() override { ClearCallbacks(); }

 private:
  Ref<SceneObject> _aiObject;
  Ref<EnemyEffects> _effects;
  bool _initialized = false;
};

}  // namespace Pelorix::Tessels::StateAI
