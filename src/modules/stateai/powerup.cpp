/*
 * Adds the curve's value to the actor's original scale until the power-up time is over, then
 * restores that scale.
 */
#include "modules/stateai/powerup.h"

#include "engine/animation/curve.h"

namespace Pelorix::Tessels::StateAI {

namespace {

// A squared difference in scale above this was made by something else.
constexpr float kOutsideScaleChangeSq = 0.1f;

}  // namespace

Powerup::Powerup(Ref<IPoweruppingAI> aiBase, Handler onExit, Handler onEnter)
    : RoleState("Powerup", std::move(aiBase), std::move(onExit), std::move(onEnter)),
      _originalScale(_ai->AIObject().LocalScale()) {}

void Powerup::UpdateTimers(float deltaTime) {
  AIState::UpdateTimers(deltaTime);
  _powerupTimer += deltaTime;
}

void Powerup::Enter() {
  _ai->SetAnimation(kIdleAnimation);
  AIState::Enter();
}

void Powerup::Update(float) {
  if (_powerupTimer >= _ai->PowerUpTime()) {
    _ai->ResetScaling(_originalScale);
    StateStage = STATUS::Exit;
    return;
  }
  // Compares the actual scale with the one last set here, to keep changes made by other code. With
  // an original of 1 and 0.5 added, finding 2.5 on each axis gives a difference of 1, a squared
  // sum of 3, and a new original of 2.
  const Vec3 outsideChange = _ai->AIObject().LocalScale() - (_originalScale + _addedScale);
  if (glm::dot(outsideChange, outsideChange) > kOutsideScaleChangeSq) _originalScale += outsideChange;
  _addedScale = Vec3(_ai->ScalingCurve().Evaluate(_powerupTimer / _ai->PowerUpTime()));
  _ai->AIObject().SetLocalScale(_originalScale + _addedScale);
}

void Powerup::Exit() {
  _ai->StopAnimation(kIdleAnimation);
  _ai->AIObject().SetLocalScale(_originalScale);
  AIState::Exit();
}

}  // namespace Pelorix::Tessels::StateAI
