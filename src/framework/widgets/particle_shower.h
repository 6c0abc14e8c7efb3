#pragma once

#include "engine/core/shared.h"
#include "engine/scene/component.h"

namespace Pelorix {

class ParticleEmitter;
class Sprite;
enum class CurrencyIds : int;

// Pours out a reward's coins or gems in bursts, on real time. The emitter's target says where they fly.
class ParticleShower : public Component {
 public:
  static void Describe(Type<ParticleShower>& type);

  void EmitParticles(const Vec3& worldPosition, int particlesPerSecond, float duration);
  void SetSprite(const Shared<Sprite>& sprite);
  Ref<ParticleEmitter> GetParticleSystem() const;

 private:
  Routine EmitBursts(Vec3 worldPosition, int bursts, int particlesPerBurst);

  // A note for authors on what it pours out.
  CurrencyIds _currencyId{};
  Ref<ParticleEmitter> _particleSystem;
  int _emitsPerSecond = 10;
};

}  // namespace Pelorix
