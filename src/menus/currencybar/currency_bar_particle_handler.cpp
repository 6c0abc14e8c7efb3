/*
 * Answers the currency manager's request for a particle shower by finding the shower with the
 * requested id and emitting it from the given place. The pairs of id and shower are authored in
 * content, and requests are heard only while this component is enabled.
 */
#include "menus/currencybar/currency_bar_particle_handler.h"

#include "engine/engine.h"
#include "framework/widgets/particle_shower.h"
#include "gamedata/currencies/currency_manager.h"

namespace Pelorix {

REGISTER_TYPE(CurrencyBarParticleHandler);

void CurrencyBarParticleHandler::CurrencyParticleReference::Describe(Type<CurrencyParticleReference>& type) {
  type.Field("particleShowerId", &CurrencyParticleReference::particleShowerId)
      .Field("particleShower", &CurrencyParticleReference::particleShower);
}

void CurrencyBarParticleHandler::Describe(Type<CurrencyBarParticleHandler>& type) {
  type.Field("_currencyParticleReferences", &CurrencyBarParticleHandler::_currencyParticleReferences);
}

void CurrencyBarParticleHandler::Enabling() {
  ListenWhileEnabled(CurrencyManager::OnShowCurrencyParticles,
                     &CurrencyBarParticleHandler::ShowCurrencyParticles);
}

void CurrencyBarParticleHandler::ShowCurrencyParticles(ParticleShowerIds showerId, Vec3 emitLocation,
                                                       int particlesPerSecond, float emitDuration) {
  // The first entry with the id wins, so a second one with the same id would not be played.
  const auto entry =
      std::ranges::find(_currencyParticleReferences, showerId, &CurrencyParticleReference::particleShowerId);
  // An id without an entry is logged and dropped.
  if (entry == _currencyParticleReferences.end()) {
    return Log::Error("Couldn't display particle effect for currency {}. No Particle effect defined",
                      showerId);
  }
  ParticleShower& shower = *entry->particleShower;
  // A shower that is hidden, itself or through a parent, is skipped without an error.
  if (shower.Owner().IsActiveInHierarchy())
    shower.EmitParticles(emitLocation, particlesPerSecond, emitDuration);
}

}  // namespace Pelorix
