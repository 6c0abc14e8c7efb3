/*
 * Splits a stream of particles into evenly spaced bursts, which a routine emits one by one with a
 * real-time wait after each.
 */
#include "framework/widgets/particle_shower.h"

#include "engine/engine.h"
#include "engine/render/particle_emitter.h"
#include "gamedata/ids/currency_ids.h"

namespace Pelorix {

REGISTER_TYPE(ParticleShower);

void ParticleShower::Describe(Type<ParticleShower>& type) {
  type.Field("_currencyId", &ParticleShower::_currencyId)
      .Optional("_particleSystem", &ParticleShower::_particleSystem)
      .Field("_emitsPerSecond", &ParticleShower::_emitsPerSecond);
}

void ParticleShower::EmitParticles(const Vec3& worldPosition, int particlesPerSecond, float duration) {
  // Keeps 0 out of the divisions below and in EmitBursts.
  if (_emitsPerSecond <= 0) return;
  // Rounds up, so a short shower still has a burst: 10 a second for 0.25 seconds gives 3.
  const int bursts = CeilToInt(static_cast<float>(_emitsPerSecond) * duration);
  // Whole division plus 1 keeps a burst from being empty: 25 particles over 10 bursts gives 3
  // each, so 30 a second.
  Start(EmitBursts(worldPosition, bursts, particlesPerSecond / _emitsPerSecond + 1));
}

void ParticleShower::SetSprite(const Shared<Sprite>& sprite) { GetParticleSystem()->SetSprite(sprite); }

Ref<ParticleEmitter> ParticleShower::GetParticleSystem() const {
  return _particleSystem ? _particleSystem : Owner().Get<ParticleEmitter>();
}

Routine ParticleShower::EmitBursts(Vec3 worldPosition, int bursts, int particlesPerBurst) {
  for (int burst = 0; burst < bursts; ++burst) {
    GetParticleSystem()->EmitAt(worldPosition, particlesPerBurst);
    co_await RealSeconds(1.0 / _emitsPerSecond);
  }
}

}  // namespace Pelorix
