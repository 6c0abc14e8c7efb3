/*
 * Plays the flight of a new chest to its slot, with one particle shower for each of four rarities.
 * Initialize creates the showers, and the manager's OnShowChestParticle event then starts one from
 * a given place. When its particles are gone, the handler tells the manager to announce the chests
 * it was holding back.
 */
#include "progression/chests/timed_chest_particle_shower_handler.h"

#include "engine/engine.h"
#include "engine/render/particle_emitter.h"
#include "framework/widgets/particle_shower.h"
#include "gamedata/registry/game_wrapper.h"
#include "progression/chests/timed_chest_manager.h"
#include "progression/chests/timed_chest_view.h"

namespace Pelorix {

constexpr int kChestsPerSecond = 1;
constexpr float kShowerSeconds = 0.5f;

REGISTER_TYPE(TimedChestParticleShowerHandler);

void TimedChestParticleShowerHandler::Describe(Type<TimedChestParticleShowerHandler>& type) {
  using Self = TimedChestParticleShowerHandler;
  type.Field("_showerCommon", &Self::_showerCommon)
      .Field("_showerRare", &Self::_showerRare)
      .Field("_showerEpic", &Self::_showerEpic)
      .Field("_showerLegendary", &Self::_showerLegendary)
      .Field("_timedChestView", &Self::_timedChestView);
}

void TimedChestParticleShowerHandler::Enabling() {
  ListenWhileEnabled(TimedChestManager::OnShowChestParticle,
                     &TimedChestParticleShowerHandler::ShowChestParticles);
}

void TimedChestParticleShowerHandler::Initialize(bool allowShowers) {
  // Without showers the map stays empty, and ShowChestParticles returns at its first test.
  if (allowShowers) LoadParticles();
}

Task<> TimedChestParticleShowerHandler::LoadParticles() {
  const auto create = [this](const Template& shower) {
    return Instantiate(shower, Owner())->Get<ParticleShower>();
  };
  // All four exist before the first wait below, so GetShower can find them while their pictures
  // are still loading.
  _showerInstances = {{Rarities::Common, create(_showerCommon)},
                      {Rarities::Rare, create(_showerRare)},
                      {Rarities::Epic, create(_showerEpic)},
                      {Rarities::Legendary, create(_showerLegendary)}};
  for (const auto& [rarity, shower] : _showerInstances) {
    const std::vector<ShardPackIds> packs = TimedChestManager::Instance()->GetShardPackIdForRarity(rarity);
    // A rarity without packs has no picture to fetch, so its shower keeps the sprite it came with.
    if (packs.empty()) continue;
    const Shared<Sprite> picture =
        co_await GameWrapper::Instance()->GetShardPackIconClosedAsync(packs.front());
    if (shower) shower->SetSprite(picture);
  }
}

void TimedChestParticleShowerHandler::ShowChestParticles(int chestSlotId, Vec3 emitLocation,
                                                         Rarities chestRarity) {
  const Ref<ParticleShower> shower = GetShower(chestRarity);
  const Ref<SceneObject> slot = _timedChestView->GetChestFromSlot(chestSlotId);
  if (!shower || !slot || !shower->Owner().IsActiveInHierarchy()) return;
  // The shower itself is moved to the target slot, while the particles start from emitLocation.
  shower->Owner().SetPosition(slot->Position());
  shower->EmitParticles(emitLocation, kChestsPerSecond, kShowerSeconds);
  Start(WaitForLastParticle(shower));
}

Routine TimedChestParticleShowerHandler::WaitForLastParticle(Ref<ParticleShower> shower) {
  while (shower->GetParticleSystem()->ParticleCount() > 0) co_await NextFrame();
  // This releases all pending slots, not just the one this shower flew to: with 2 and 3 pending,
  // both are announced now.
  TimedChestManager::Instance()->FirePendingChestCallbacks();
}

}  // namespace Pelorix
