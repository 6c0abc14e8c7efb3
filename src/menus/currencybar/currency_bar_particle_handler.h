#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "gamedata/ids/currency_ids.h"

namespace Pelorix {

class ParticleShower;

// Plays the showers that carry a gain to the currency bar. Screens also find the bar's canvas through it.
class CurrencyBarParticleHandler final : public Component {
 public:
  struct CurrencyParticleReference {
    static void Describe(Type<CurrencyParticleReference>& type);

    ParticleShowerIds particleShowerId = ParticleShowerIds::None;
    Ref<ParticleShower> particleShower;
  };

  static void Describe(Type<CurrencyBarParticleHandler>& type);

 private:
  void Enabling() override;
  void ShowCurrencyParticles(ParticleShowerIds showerId, Vec3 emitLocation, int particlesPerSecond,
                             float emitDuration);

  std::vector<CurrencyParticleReference> _currencyParticleReferences;
};

}  // namespace Pelorix
