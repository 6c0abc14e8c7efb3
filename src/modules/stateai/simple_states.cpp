/*
 * Holds the behaviour for idling, moving, attacking in several directions, powering up and dying.
 * MultiAttack does its work in Enter, while Powerup and Dead keep time in UpdateTimers and act on
 * it in Update. Powerup's Exit restores the scale and Dead's the corpse's parent, so that the
 * actor gets back what the state changed.
 */
#include "modules/stateai/simple_states.h"

#include "engine/animation/curve.h"
#include "modules/not_implemented.h"

namespace Pelorix::Tessels::StateAI {
namespace {

// A squared difference in scale above this was made by something else.
constexpr float kOutsideScaleChangeSq = 0.1f;
constexpr float kDeathEffectHeight = 0.05f;

}  // namespace

void Idle::Enter() {
  AIState::Enter();
  _ai->SetAnimation(kIdleAnimation);
}

void Idle::Exit() {
  _ai->StopAnimation(kIdleAnimation);
  AIState::Exit();
}

void Move::Update(float) { throw NotImplemented("Move's Update"); }

void MultiAttack::Enter() {
  AIState::Enter();
  _ai->SetAnimation(kAttackingAnimation);
  for (const Vec3& direction : _ai->AttackDirections())
    _ai->Attack(_ai->AIObject().Position() + Normalized(direction));
}

void MultiAttack::Update(float) {
  // Sets the exit stage on the second update, since the first exchange still yields false.
  if (std::exchange(_attacked, true)) StateStage = STATUS::Exit;
}

void MultiAttack::Exit() {
  _ai->StopAnimation(kAttackingAnimation);
  AIState::Exit();
}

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
  const Vec3 outsideChange = _ai->AIObject().LocalScale() - (_originalScale + _addedScale);
  // Small differences are dropped and overwritten below: 0.1 on each axis gives 0.03, under the
  // limit, while 0.2 gives 0.12 and moves the original scale.
  if (glm::dot(outsideChange, outsideChange) > kOutsideScaleChangeSq) _originalScale += outsideChange;
  _addedScale = Vec3(_ai->ScalingCurve().Evaluate(_powerupTimer / _ai->PowerUpTime()));
  _ai->AIObject().SetLocalScale(_originalScale + _addedScale);
}

void Powerup::Exit() {
  _ai->StopAnimation(kIdleAnimation);
  _ai->AIObject().SetLocalScale(_originalScale);
  AIState::Exit();
}

void Dead::UpdateTimers(float deltaTime) {
  AIState::UpdateTimers(deltaTime);
  _deathTimer -= deltaTime;
}

void Dead::Enter() {
  AIState::Enter();
  _ai->SetAnimation(kDeadAnimation);
  _ai->Corpse()->SetActive(true);
  PutCorpseUnder(nullptr);
  if (const Ref<SceneObject> effect = _ai->PersistentDeathEffect()) {
    effect->SetActive(true);
    effect->SetParent(nullptr, true);
    // Keeps x and z, so the effect stays where the actor died, and fixes only the height.
    effect->SetPosition({effect->Position().x, kDeathEffectHeight, effect->Position().z});
  }
}

void Dead::Update(float) {
  // The timer is tested first, so _end is set only when the ending really runs, and Die is called
  // once.
  if (_deathTimer > 0 || std::exchange(_end, true)) return;
  _ai->StopAnimation(kDeadAnimation);
  PutCorpseUnder(_ai->AIObject());
  _ai->Die();
}

void Dead::Exit() {
  PutCorpseUnder(_ai->AIObject());
  AIState::Exit();
}

void Dead::PutCorpseUnder(const Ref<SceneObject>& parent) const {
  _ai->Corpse()->SetParent(parent, true);
  // Set after the change of parent, so the corpse has local scale 1 under either one.
  _ai->Corpse()->SetLocalScale(Vec3(1));
}

}  // namespace Pelorix::Tessels::StateAI
