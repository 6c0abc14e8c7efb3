/*
 * Detaches the corpse from the actor on entry, waits for the death timer, then puts the corpse
 * back and calls Die.
 */
#include "modules/stateai/dead.h"

namespace Pelorix::Tessels::StateAI {

namespace {

constexpr float kDeathEffectHeight = 0.05f;

}  // namespace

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
    effect->SetPosition({effect->Position().x, kDeathEffectHeight, effect->Position().z});
  }
}

void Dead::Update(float) {
  // The exchange runs only once the timer is at or below 0, and it makes the ending happen once:
  // later updates find _end true and return.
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
  _ai->Corpse()->SetLocalScale(Vec3(1));
}

}  // namespace Pelorix::Tessels::StateAI
