#pragma once

namespace Pelorix::Tessels::StateAI {

class IChasingAI;
class INavMeshAgent;

// What the states that go after a target have in common.

// Aims at the target anew once the cooldown has run out, and starts that again.
void ChaseWhenDue(IChasingAI& ai, float& cooldown);
// A state that turns the actor itself takes the steering from the agent.
void LetAgentSteer(const INavMeshAgent& ai, bool steers);
void FaceTarget(INavMeshAgent& ai, float deltaTime);

}  // namespace Pelorix::Tessels::StateAI
