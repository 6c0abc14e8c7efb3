/*
 * Answers the questions and orders of the AI states by means of a navigation agent and the chase
 * target. Methods that measure, turn or move towards the target read ChaseTarget directly, so
 * CanChaseTarget has to be true before they are called.
 */
#include "modules/stateai/basic_ai.h"

#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/rigid_body.h"
#include "modules/not_implemented.h"
#include "modules/stateai/idle.h"

namespace Pelorix::Tessels::StateAI {
namespace {

constexpr float kCatchDistance = 5;
constexpr float kRepathDistance = 0.5f;

}  // namespace

REGISTER_TYPE(BasicAI);

void BasicAI::Describe(Type<BasicAI>& type) {
  type.Base<CoreAI>().Optional("_rigidbody", &BasicAI::_rigidbody).Optional("_agent", &BasicAI::_agent);
}

NavAgent& BasicAI::Agent() const { return *_agent; }
RigidBody& BasicAI::Rigidbody() const { return *_rigidbody; }

float BasicAI::GetDistanceToTarget() const {
  return glm::distance(Owner().Position(), ChaseTarget->Position());
}
// Strictly less: a target exactly 5 units away is not caught yet.
bool BasicAI::IsTargetCaught() const { return GetDistanceToTarget() < kCatchDistance; }
void BasicAI::CaughtTarget() { InterruptWithState(MakeShared<Idle>(this)); }

void BasicAI::MoveTowardsTarget() {
  const Vec3 aim = ChaseTarget->Position() + Prediction;
  // Target movement and prediction count together. If both shift 0.3 the same way, the aim has
  // moved 0.6 and a new path is requested; if they shift in opposite ways, they cancel out and the
  // path is kept.
  if (_agent->HasPath() && glm::distance(aim, TargetOldPosition + _oldPrediction) <= kRepathDistance) return;
  _agent->SetDestination(aim);
  _oldPrediction = Prediction;
  TargetOldPosition = ChaseTarget->Position();
}

void BasicAI::TurnTowardsTarget(float, float turnSpeed) {
  Movement::TurnTowards(Owner(), ChaseTarget->Position(), GameTime::Delta() * turnSpeed);
}

void BasicAI::SetActorSpeed(float speed) { _agent->speed = speed; }
float BasicAI::GetActorSpeed() const { return _agent->speed; }
void BasicAI::Halt() { _agent->isStopped = true; }
void BasicAI::Resume() { _agent->isStopped = false; }

void BasicAI::GiveDirectionalInputs(const Vec3&, const Vec3&, const Vec3&) {
  throw NotImplemented("GiveDirectionalInputs");
}

void BasicAI::PushActor(const Vec3&, float) { throw NotImplemented("PushActor"); }

void BasicAI::CheckIfOffArea() {
  // Raised on every call while the agent is off the mesh, not just on the first.
  if (!_agent->IsOnMesh()) ActorIsOffTheArea.Raise(this);
}

}  // namespace Pelorix::Tessels::StateAI
