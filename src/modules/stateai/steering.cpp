/*
 * Small helpers for chasing a target, for handing rotation to or from the navigation agent, and
 * for turning at the agent's own angular speed.
 */
#include "modules/stateai/steering.h"

#include "engine/navigation/nav_agent.h"
#include "modules/stateai/roles.h"

namespace Pelorix::Tessels::StateAI {

namespace {

constexpr float kRepathSeconds = 0.1f;

}  // namespace

void ChaseWhenDue(IChasingAI& ai, float& cooldown) {
  // The caller has to count the cooldown down; here it is only tested and refilled.
  if (cooldown > 0) return;
  ai.MoveTowardsTarget();
  cooldown = kRepathSeconds;
}

void LetAgentSteer(const INavMeshAgent& ai, bool steers) {
  if (ai.HasAgent) ai.Agent().steersRotation = steers;
}

void FaceTarget(INavMeshAgent& ai, float deltaTime) {
  ai.TurnTowardsTarget(deltaTime, ai.Agent().angularSpeed);
}

}  // namespace Pelorix::Tessels::StateAI
