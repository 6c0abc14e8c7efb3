/*
 * Keeps a crab swinging between chasing and attacking. It starts in a Chase, and CaughtTarget()
 * interrupts with an attack chosen by style, whose chain of NextState links ends in a fresh Chase.
 * Both forms of Attack() end in the same gun, where the attacks are counted. Hits run alongside
 * this: the last one interrupts with a Dead state, and Die() announces the death and removes the
 * object.
 */
#include "app/samples/sample_crab.h"

#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "modules/shooting/gun_projectile.h"
#include "modules/stateai/ai_base_controller.h"
#include "modules/stateai/attack_and_chase.h"
#include "modules/stateai/charge_and_attack.h"
#include "modules/stateai/chase.h"
#include "modules/stateai/dead.h"
#include "modules/stateai/multi_attack.h"
#include "modules/stateai/powerup.h"
#include "modules/stateai/snipe_and_attack.h"

namespace Pelorix {
namespace {

using namespace Tessels::StateAI;

constexpr float kAimedWithinDegrees = 10;
constexpr float kChargeStrikeDistance = 1.2f;

}  // namespace

REGISTER_TYPE(SampleCrab);

void SampleCrab::Describe(Type<SampleCrab>& type) {
  type.Base<BasicAI>()
      .Field("_style", &SampleCrab::_style)
      .Field("_reach", &SampleCrab::_reach)
      .Field("_hitPoints", &SampleCrab::_hitPoints)
      .Field("_swelling", &SampleCrab::_swelling)
      .Field("_controller", &SampleCrab::_controller)
      .Field("_target", &SampleCrab::_target)
      .Field("_gun", &SampleCrab::_gun)
      .Field("_body", &SampleCrab::_body)
      .Field("_corpse", &SampleCrab::_corpse);
}

// The walking speed is read before the first state exists, because ChargeSpeed() and NormalSpeed()
// are both worked out from it.
void SampleCrab::FirstFrame() {
  ChaseTarget = _target;
  _walkSpeed = GetActorSpeed();
  Initialize(*_controller);
  CurrentState = MakeShared<Chase>(this);
  Enable();
}

void SampleCrab::CaughtTarget() {
  Agent().ClearPath();
  InterruptWithState(MakeAttack());
}

// Burst is what remains after the three tests, and it alone chains three states: Powerup, then
// MultiAttack, then Chase.
Shared<IAIState> SampleCrab::MakeAttack() {
  if (_style == Style::Pinch) return ThenChase(MakeShared<AttackAndChase>(this));
  if (_style == Style::Charge) return ThenChase(MakeShared<ChargeAndAttack>(this));
  if (_style == Style::Snipe) return ThenChase(MakeShared<SnipeAndAttack>(this));
  const Shared<IAIState> swelling = MakeShared<Powerup>(this);
  swelling->NextState = ThenChase(MakeShared<MultiAttack>(this));
  return swelling;
}

Shared<IAIState> SampleCrab::ThenChase(Shared<IAIState> state) {
  state->NextState = MakeShared<Chase>(this);
  return state;
}

bool SampleCrab::IsInAngleOfAttack(const Vec3& position) const {
  return AngleBetween(Owner().Forward(), position - Owner().Position()) < kAimedWithinDegrees;
}

void SampleCrab::DoCharge() { Agent().SetDestination(MoveTarget); }

// A charging crab farther than 1.2 from its target gets false, with no shot and no count. The
// other styles shoot straight ahead at whatever distance.
bool SampleCrab::Attack() {
  if (_style == Style::Charge && GetDistanceToTarget() > kChargeStrikeDistance) return false;
  return Attack(Owner().Position() + Owner().Forward());
}

bool SampleCrab::Attack(const Vec3& attackPoint) {
  ++_attacksMade;
  _gun->ShootOnceNoQuestionsAsked(Normalized(attackPoint - Owner().Position()));
  return true;
}

void SampleCrab::TakeHit() {
  // The order of the test matters: a crab already down returns before the decrement, so a late hit
  // cannot start Dead again. From 3 hit points, two hits leave 2 and 1 and return, and the third
  // reaches 0 and goes on.
  if (!IsStanding() || --_hitPoints > 0) return;
  Halt();
  _body->SetActive(false);
  InterruptWithState(MakeShared<Dead>(this));
}

void SampleCrab::Die() {
  // Listeners are told first, while the object has not yet been given up to Destroy() by
  // ClearAssets().
  OnDeath.Raise(this);
  Disable();
  ClearAssets();
}

}  // namespace Pelorix
