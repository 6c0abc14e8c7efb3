#pragma once

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "engine/scene/template.h"
#include "gamedata/ids/item_ids.h"

namespace Pelorix {

class ParticleShower;
class TimedChestView;

// Flies a chest whose announcement was held back to its slot, and lets the slot show it when it has landed.
class TimedChestParticleShowerHandler : public Component {
 public:
  static void Describe(Type<TimedChestParticleShowerHandler>& type);

  void Initialize(bool allowShowers);
  // Empty until showers are allowed, and for a rarity without a chest.
  Ref<ParticleShower> GetShower(Rarities rarity) const { return _showerInstances.ValueOr(rarity, nullptr); }

 private:
  void Enabling() override;
  Task<> LoadParticles();
  void ShowChestParticles(int chestSlotId, Vec3 emitLocation, Rarities chestRarity);
  static Routine WaitForLastParticle(Ref<ParticleShower> shower);

  Template _showerCommon;
  Template _showerRare;
  Template _showerEpic;
  Template _showerLegendary;
  Ref<TimedChestView> _timedChestView;
  OrderedMap<Rarities, Ref<ParticleShower>> _showerInstances;
};

}  // namespace Pelorix
