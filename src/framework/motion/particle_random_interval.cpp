/*
 * Starts one endless routine in the first frame, which throws a random burst from each emitter
 * after each random wait. All emitters share the wait, but each gets its own number of particles.
 */
#include "framework/motion/particle_random_interval.h"

#include "engine/engine.h"
#include "engine/render/particle_emitter.h"

namespace Pelorix {

REGISTER_TYPE(ParticleRandomInterval);

void ParticleRandomInterval::Describe(Type<ParticleRandomInterval>& type) {
  type.Field("minWaitTime", &ParticleRandomInterval::_minWaitTime)
      .Field("maxWaitTime", &ParticleRandomInterval::_maxWaitTime)
      .Field("minParticles", &ParticleRandomInterval::_minParticles)
      .Field("maxParticles", &ParticleRandomInterval::_maxParticles)
      .Field("ParticleSystems", &ParticleRandomInterval::_particleSystems);
}

void ParticleRandomInterval::FirstFrame() {
  // With an empty list no routine is started at all.
  if (!_particleSystems.empty()) Start(EmitNowAndThen());
}

Routine ParticleRandomInterval::EmitNowAndThen() {
  while (true) {
    // The wait comes first, so nothing is thrown at the very start.
    co_await Seconds(Random::Range(_minWaitTime, _maxWaitTime));
    for (const auto& emitter : _particleSystems) {
      if (emitter) emitter->Emit(Random::Range(_minParticles, _maxParticles + 1));
    }
  }
}

}  // namespace Pelorix
